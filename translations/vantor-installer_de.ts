<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Wähle deine Tarnel-Version</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Tilsor-Platine</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Perilo-Platine</translation>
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
        <translation>Die Firmware wird gerade aktualisiert. Die hineingezogene Datei wird nicht übertragen.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>Die Dateien des Installationsprogramms sind in %1</translation>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation>neueste Version</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Andere Platinen</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Website von Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Roboter-Firmware aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Welche Tarnel-Version habe ich?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Fortschritt der Firmware-Übertragung</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Firmware für die %1-Platine</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Firmware aus deiner eigenen Datei</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Ein anderes Installationsprogramm läuft schon. Schließe es und versuche es dann noch einmal.</translation>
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
        <translation>Laden im App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Jetzt bei Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Diese Version des Installationsprogramms
funktioniert nur mit der neuen App – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>Firmware-Aktualisierung wird vorbereitet…</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Wird übertragen: %1%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Vantor-Roboter</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Zarirar-Installationsprogramm</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>Die Datei, die du ins Fenster gezogen hast, wurde nicht als Vantor-Firmware erkannt.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>Möchtest du diese Datei trotzdem auf den Roboter übertragen?</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Welche Tarnel-Version habe ich?</translation>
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
        <translation>Wie erkennst du deine Tarnel-Version?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation>
            <numerusform>Mit diesem kleinen Test finden wir heraus, welche Tarnel-Version du hast, und wählen die passende Firmware aus. Im Test gibt es %n Tarnel-Version zur Auswahl.</numerusform>
            <numerusform>Mit diesem kleinen Test finden wir heraus, welche Tarnel-Version du hast, und wählen die passende Firmware aus. Im Test wählst du zwischen %n Tarnel-Versionen.</numerusform>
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
        <translation>Wähle die passende Platine</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>Hat deine Platine eine Aussparung (rot umrandet)?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>Meine Platine hat eine Aussparung</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>Meine Platine hat keine Aussparung</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>Meine Platine hat keine Isolierung</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>Meine Platine hat eine Isolierung</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>Hat deine Platine eine Isolierung aus Plastik (rot umrandet)?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Dein Tarnel-Modell ist %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>Danke, dass du den Test gemacht hast! Jetzt kannst du die richtige Firmware-Version für deine Tarnel-Platine installieren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>Deine Tarnel-Version ist %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>Eine neue Version des Installationsprogramms ist da.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>Eine neue Version des Installationsprogramms (%1) ist da.</translation>
    </message>
</context>
</TS>
