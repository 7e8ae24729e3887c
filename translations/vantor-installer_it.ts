<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Scegli la tua versione di Tarnel</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Scheda Tilsor</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Scheda Perilo</translation>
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
        <translation>È in corso un aggiornamento del firmware: il file trascinato non verrà caricato.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>I file del programma di installazione sono in %1</translation>
    </message>
</context>
<context>
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished">Errore</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation>ultima versione</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Altre schede</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Sito web di Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Aggiorna il firmware del robot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Quale versione di Tarnel ho?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Avanzamento del caricamento del firmware</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Firmware per la scheda %1</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Firmware da un tuo file</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>C&apos;è già un altro programma di installazione aperto. Chiudilo e riprova.</translation>
    </message>
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation type="unfinished"></translation>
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
        <translation>Scarica dall&apos;App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Disponibile su Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Questa versione del programma di installazione
funziona solo con la nuova app – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>Preparazione dell&apos;aggiornamento del firmware...</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Caricamento: %1%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Robot Vantor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Programma di installazione Zarirar</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Tipo di file sconosciuto</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>Il file che hai trascinato nella finestra non sembra un firmware di Vantor.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>Vuoi caricare lo stesso questo file sul robot?</translation>
    </message>
</context>
<context>
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Quale versione di Tarnel ho?</translation>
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
        <translation>Come capire quale versione di Tarnel hai?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation>
            <numerusform>Con questo semplice test capiremo quale versione di Tarnel hai e potremo scegliere l&apos;aggiornamento giusto. Nel test vedrai %n versione di Tarnel.</numerusform>
            <numerusform>Con questo semplice test capiremo quale versione di Tarnel hai e potremo scegliere l&apos;aggiornamento giusto. Nel test sceglierai tra %n versioni di Tarnel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Inizia il test</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation>Scegli la scheda giusta</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>La tua scheda ha un incavo (segnato con un bordo rosso)?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>La mia scheda ha un incavo</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>La mia scheda non ha l&apos;incavo</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>La mia scheda non ha l&apos;isolante</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>La mia scheda ha l&apos;isolante</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>La tua scheda ha un isolante di plastica (segnato con un bordo rosso)?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Il tuo modello di Tarnel è %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>Grazie per aver fatto il test! Ora potrai installare la versione giusta del firmware per la tua scheda Tarnel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>La tua versione di Tarnel è %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>È disponibile una nuova versione del programma di installazione.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Forse più tardi</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>È disponibile una nuova versione del programma di installazione (%1).</translation>
    </message>
</context>
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
