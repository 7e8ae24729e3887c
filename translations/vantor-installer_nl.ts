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
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation>De robot is aangesloten, maar een ander programma heeft de verbinding overgenomen. Vraag hulp aan degene die voor de computer zorgt.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>Er is een ander apparaat gevonden, maar niet de robot. Sluit de robot aan met een datakabel en zet hem aan.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Sluit de robot aan met een datakabel en zet hem aan.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Verbinden met de printplaat...</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Deel %1 van %2 wordt geschreven: %3%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Gecontroleerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Losgekoppeld</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>De firmware is geschreven, maar niet gecontroleerd.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>Dit bestand is geen firmware voor de ESP32.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>Het uploaden kon niet beginnen.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool reageerde niet meer en is afgesloten.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>Het schrijven is gestopt.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Het uploaden van de firmware is mislukt.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Stuur het bestand run.log naar de helpdesk.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Kies een ander firmwarebestand.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Schrijf de firmware opnieuw; in run.log staat wat esptool heeft gemeld.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>USB-poort %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n gecontroleerd</numerusform>
            <numerusform>%n gecontroleerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n mislukt</numerusform>
            <numerusform>%n mislukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n bezig</numerusform>
            <numerusform>%n bezig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n wacht</numerusform>
            <numerusform>%n wachten</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>Er is geen robot aangesloten.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Een ander programma gebruikt de robot. Sluit dat programma, schrijf dan de firmware opnieuw.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>De robot gaf geen antwoord. Koppel hem los en sluit hem opnieuw aan met een datakabel. Schrijf dan de firmware opnieuw.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>De robot werd losgekoppeld tijdens het schrijven. Sluit hem opnieuw aan, schrijf dan de firmware opnieuw. Er is niets kapot.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>Dit is niet de printplaat van de robot. Sluit in plaats daarvan een robot aan.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>Deze firmware past niet op deze printplaat. Kies de firmware voor deze printplaat, schrijf die dan opnieuw.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>De controle na het schrijven is mislukt. Sluit de robot opnieuw aan, schrijf dan de firmware opnieuw.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool is onverwacht gestopt. Schrijf de firmware opnieuw.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>De robot werd losgekoppeld voordat het schrijven begon. Sluit hem opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Opnieuw schrijven</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Serienummer %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>MAC niet gelezen</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Firmware opnieuw naar de printplaat op %1 schrijven</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Printplaat op %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Toont één regel per gevonden printplaat: locatie, USB-pad, serienummer van de USB-brug.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Schrijft de firmware tegelijk naar elke gevonden printplaat, of naar de poorten die met --port zijn opgegeven.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>De firmware voor deze printplaat: tarnel (standaard), morvane, tilsor of perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Schrijft in plaats daarvan dit firmwarebestand.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>Schrijft alleen naar de printplaat op deze locatie; mag vaker worden opgegeven.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Aantal printplaten dat tegelijk wordt geschreven (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Opent het stationvenster, dat firmware naar veel robots tegelijk schrijft.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Schrijft de firmware van de Vantor-robot naar zijn Tarnel-printplaat. Zonder opties opent het programma zijn venster.
Afsluitcodes: 0 elke printplaat gecontroleerd, 1 een printplaat mislukt, 2 niets geschreven (verkeerd gebruik, geen printplaat, een ander installatieprogramma is bezig).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Geef óf --list óf --write op.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station opent een venster; het gaat niet samen met --list of --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file en --port horen bij --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Onverwacht argument: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>Er is geen printplaat van een robot gevonden. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Geef --board of --file op, niet allebei.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Onbekende printplaat %1: geef tarnel, morvane, tilsor of perilo op.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit verwacht een getal van minstens 1, niet %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Het bestand %1 is geen firmware voor de ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>Er is geen printplaat van een robot gevonden.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>Geen printplaat op %1; --list toont de gevonden printplaten.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Mislukt: %1 van %n printplaat; het verslag staat in %2</numerusform>
            <numerusform>Mislukt: %1 van %n printplaten; het verslag staat in %2</numerusform>
        </translation>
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
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation>Deze computer laat het installatieprogramma de robot niet gebruiken. Vraag hulp aan degene die voor de computer zorgt.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Een ander programma gebruikt de robot. Sluit dat programma, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>De robot gaf geen antwoord. Koppel hem los, sluit hem opnieuw aan met een datakabel, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>De robot werd losgekoppeld tijdens het schrijven. Sluit hem opnieuw aan, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen. Er is niets kapot.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Dit is niet de printplaat van de robot. Sluit de robot aan, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>Deze firmware past niet op deze printplaat. Druk op OK en kies de firmware voor je printplaat.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>De controle na het schrijven is mislukt. Sluit de robot opnieuw aan, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool is onverwacht gestopt. Druk op OK en dan op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>De robot werd losgekoppeld voordat het schrijven begon. Sluit hem opnieuw aan, druk dan op OK en op “Robotfirmware bijwerken” om het opnieuw te proberen.</translation>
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
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation>Een installatieprogramma op de computer %1 heeft de update vergrendeld. Draait daar geen installatieprogramma, verwijder dan %2 en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>Het installatieprogramma mag niet schrijven in zijn gegevensmap %1. Maak jezelf weer eigenaar van de map met het commando: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>De gegevensmap %1 van het installatieprogramma is verdwenen. Start het installatieprogramma opnieuw.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>Het installatieprogramma kan zijn gegevensmap %1 niet vergrendelen. Start het installatieprogramma opnieuw.</translation>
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
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation>Er is geen Tarnel gevonden.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Het uploaden van de firmware is mislukt.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>De aangesloten Tarnel is gevonden.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Het bestand %1 is geen firmware voor de ESP32: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>Het uploaden kon niet beginnen.
Stuur het bestand run.log naar de helpdesk.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>Het bestand run.log staat in %1 (Ctrl+L opent deze map).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>De firmware is met succes geüpload.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>%1 is geschreven en gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Zarirar-installatieprogramma: firmware naar veel robots schrijven</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Zarirar-installatieprogramma: firmware naar veel robots schrijven</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Firmware voor elke robot:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Firmware voor elke robot</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Kies een bestand...</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Alles schrijven</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Mislukte robots opnieuw schrijven</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Firmware naar elke robot schrijven zodra hij is aangesloten</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;Tegelijk:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Aantal robots dat tegelijk wordt geschreven</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Kies een firmwarebestand</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Firmware (*.bin);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Het bestand %1 is geen firmware voor de ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>Er wacht geen robot op firmware.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>De firmware wordt nu naar %n robot geschreven. Als je sluit, stopt dat; je kunt het later opnieuw doen.</numerusform>
            <numerusform>De firmware wordt nu naar %n robots geschreven. Als je sluit, stopt dat; je kunt het later opnieuw doen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>Wil je het station sluiten?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Er wordt nog firmware naar robots geschreven; de firmware verandert als ze klaar zijn.</translation>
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
        <translation>Bedankt dat je de test hebt gedaan! Nu kun je de juiste firmwareversie voor je Tarnel installeren.</translation>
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
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>het is geen firmwarebestand (het begint niet met de byte 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>het is te groot voor de firmwareruimte van de robot (hoogstens %1 bytes)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>het bestand is te kort voor een firmwarebestand</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>het bestand is beschadigd (de header noemt %1 segmenten)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>het bestand is beschadigd (de SHA-256-vlag in de header is %1)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>het bestand is onvolledig (segment %1 is afgekapt)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>het is gemaakt voor een ander soort chip (chip-id %1), niet voor de ESP32 van de robot</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>het bestand is onvolledig (het houdt op vóór de controlesom)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>het bestand is beschadigd (de controlesom klopt niet)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>het bestand is onvolledig (het houdt op midden in de SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>het bestand is beschadigd (de SHA-256 klopt niet)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>de bestandsnaam bevat een NUL-teken</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>de bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>het is een map of een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
</context>
</TS>
