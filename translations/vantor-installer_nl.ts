<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Kies je Tarnel-versie</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Tilsor-printplaat</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Perilo-printplaat</translation>
    </message>
    <message>
        <source>Perilo</source>
        <translation>Perilo</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>A firmware upgrade is running; the dropped file is not uploaded.</source>
        <translation>De firmware wordt al bijgewerkt. Daarom wordt je bestand niet geüpload.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>De bestanden van het installatieprogramma staan in %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation>nieuwste</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Andere printplaten</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Website van Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Robotfirmware bijwerken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Welke Tarnel-versie heb ik?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Voortgang van het uploaden van de firmware</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Firmware voor de %1-printplaat</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Firmware uit je eigen bestand</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Er draait al een ander installatieprogramma. Sluit het en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>LandingPanel</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Download on the App Store</source>
        <translation>Download in de App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Ontdek het op Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Deze versie van het installatieprogramma werkt alleen
met de nieuwe app – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>De firmware-update wordt voorbereid...</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Uploaden: %1%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Vantor-robot</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Zarirar-installatieprogramma</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Onbekend bestandstype</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>Het bestand dat je in het venster hebt gesleept, wordt niet herkend als Vantor-firmware.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>Wil je dit bestand toch naar de robot uploaden?</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Welke Tarnel-versie heb ik?</translation>
    </message>
    <message>
        <source>Holmora</source>
        <translation>Holmora</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage1</name>
    <message>
        <source>How to differentiate between Tarnel versions?</source>
        <translation>Hoe herken je de Tarnel-versies?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation>
            <numerusform>Met deze korte test zoeken we uit welke versie van de Tarnel je hebt, zodat we de juiste update kunnen kiezen. In deze test kies je uit %n versie van de Tarnel.</numerusform>
            <numerusform>Met deze korte test zoeken we uit welke versie van de Tarnel je hebt, zodat we de juiste update kunnen kiezen. In deze test kies je uit %n versies van de Tarnel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation>Kies de juiste printplaat</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>Heeft je printplaat een inkeping (rood omrand)?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>Mijn printplaat heeft een inkeping</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>Mijn printplaat heeft geen inkeping</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>Mijn printplaat heeft geen isolatie</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>Mijn printplaat heeft isolatie</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>Heeft je printplaat plastic isolatie (rood omrand)?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Je Tarnel-model is %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>Bedankt voor het doen van de test! Nu kun je de juiste firmwareversie voor je Tarnel installeren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>Je Tarnel-versie is %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>Er is een nieuwe versie van het installatieprogramma.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Misschien later</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>Er is een nieuwe versie (%1) van het installatieprogramma.</translation>
    </message>
</context>
</TS>
