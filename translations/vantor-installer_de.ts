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
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation>Der Roboter ist eingesteckt, aber ein anderes Programm hat seine Verbindung belegt. Bitte die Person, die sich um den Computer kümmert, um Hilfe.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>Es wurde ein anderes Gerät gefunden, aber nicht der Roboter. Stecke den Roboter mit einem Datenkabel ein und schalte ihn ein.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Stecke den Roboter mit einem Datenkabel ein und schalte ihn ein.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Kommt gleich dran</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Verbindung zur Platine wird hergestellt…</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Teil %1 von %2 wird übertragen: %3%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Nicht mehr eingesteckt</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>Die Firmware wurde übertragen, aber nicht geprüft.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>Die Firmware-Datei ist keine ESP32-Firmware.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>Die Übertragung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool hat nicht mehr geantwortet und wurde beendet.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Die Firmware-Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Schicke die Datei run.log an den Support.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Wähle eine andere Firmware-Datei.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Übertrage die Firmware noch einmal; in run.log steht, was esptool ausgegeben hat.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>USB-Anschluss %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n geprüft</numerusform>
            <numerusform>%n geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n in Arbeit</numerusform>
            <numerusform>%n in Arbeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n wartet</numerusform>
            <numerusform>%n warten</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>Es ist kein Roboter eingesteckt.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Ein anderes Programm benutzt gerade den Roboter. Schließe es, übertrage dann die Firmware noch einmal.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>Der Roboter hat nicht geantwortet. Zieh das Kabel heraus und stecke den Roboter mit einem Datenkabel wieder ein. Übertrage dann die Firmware noch einmal.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>Die Verbindung zum Roboter ist beim Übertragen abgebrochen. Stecke ihn wieder ein, übertrage dann die Firmware noch einmal. Es ist nichts kaputt.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>Das ist nicht die Platine des Roboters. Stecke stattdessen einen Roboter ein.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>Diese Firmware passt nicht auf diese Platine. Wähle die Firmware für diese Platine, übertrage sie dann noch einmal.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>Die Prüfung nach dem Übertragen ist fehlgeschlagen. Stecke den Roboter wieder ein, übertrage dann die Firmware noch einmal.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool wurde unerwartet beendet. Übertrage die Firmware noch einmal.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>Das Kabel wurde herausgezogen, bevor die Übertragung begonnen hat. Stecke den Roboter wieder ein.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Noch mal übertragen</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>MAC nicht gelesen</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Firmware noch einmal auf die Platine an %1 übertragen</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Platine an %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Gibt für jede gefundene Platine eine Zeile aus: Anschluss, USB-Pfad, Seriennummer des USB-Wandlers.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Überträgt die Firmware gleichzeitig auf alle gefundenen Platinen oder auf die mit --port genannten Anschlüsse.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>Die Firmware für diese Platine: tarnel (Standard), morvane, tilsor oder perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Überträgt stattdessen diese Firmware-Datei.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>Überträgt nur auf die Platine an diesem Anschluss; darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Platinen, auf die gleichzeitig übertragen wird (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Öffnet das Stationsfenster, das die Firmware auf viele Roboter überträgt.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Überträgt die Firmware des Vantor-Roboters auf seine Tarnel-Platine. Ohne Optionen öffnet sich das Fenster.
Exit-Codes: 0 alle Platinen geprüft, 1 eine Platine fehlgeschlagen, 2 nichts übertragen (falscher Aufruf, keine Platine, ein anderes Installationsprogramm überträgt gerade).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Gib entweder --list oder --write an.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station öffnet ein Fenster; die Option passt nicht zu --list oder --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file und --port gehören zu --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>Es wurde keine Roboter-Platine gefunden. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Gib entweder --board oder --file an, nicht beide.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Unbekannte Platine %1: Gib tarnel, morvane, tilsor oder perilo an.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit braucht eine Zahl ab 1, nicht %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Die Datei %1 ist keine ESP32-Firmware: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>Es wurde keine Roboter-Platine gefunden.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>Keine Platine an %1; --list zeigt die gefundenen Platinen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Fehlgeschlagen: %1 von %n Platine; das Protokoll steht in %2</numerusform>
            <numerusform>Fehlgeschlagen: %1 von %n Platinen; das Protokoll steht in %2</numerusform>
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
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation>Dieser Computer erlaubt dem Installationsprogramm nicht, den Roboter zu benutzen. Bitte die Person, die sich um den Computer kümmert, um Hilfe.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Ein anderes Programm benutzt gerade den Roboter. Schließe es, drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Der Roboter hat nicht geantwortet. Zieh das Kabel heraus und stecke den Roboter mit einem Datenkabel wieder ein. Drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>Die Verbindung zum Roboter ist beim Übertragen abgebrochen. Stecke ihn wieder ein, drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen. Es ist nichts kaputt.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Das ist nicht die Platine des Roboters. Stecke den Roboter ein, drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>Diese Firmware passt nicht auf diese Platine. Drücke auf OK und wähle die Firmware für deine Platine.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Die Prüfung nach dem Übertragen ist fehlgeschlagen. Stecke den Roboter noch einmal ein, drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool wurde unerwartet beendet. Drücke auf OK und dann auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Das Kabel wurde herausgezogen, bevor die Übertragung begonnen hat. Stecke den Roboter wieder ein, drücke dann auf OK und auf „Roboter-Firmware aktualisieren“, um es noch einmal zu versuchen.</translation>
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
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation>Ein Installationsprogramm auf dem Computer %1 sperrt gerade die Aktualisierung. Wenn dort keins läuft, lösche %2 und versuche es dann noch einmal.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>Das Installationsprogramm darf nicht in seinen Datenordner %1 schreiben. Mit diesem Befehl gehört er wieder dir: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>Der Datenordner %1 des Installationsprogramms ist weg. Starte das Installationsprogramm noch einmal.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>Das Installationsprogramm kann seinen Datenordner %1 nicht sperren. Starte das Installationsprogramm noch einmal.</translation>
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
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation>Es wurde keine Tarnel-Platine gefunden.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Die Firmware-Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>Angeschlossene Tarnel-Platine gefunden.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Die Datei %1 ist keine ESP32-Firmware: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>Die Übertragung konnte nicht gestartet werden.
Schicke die Datei run.log an den Support.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>run.log liegt in %1 (Ctrl+L öffnet die Datei).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>Die Firmware wurde erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>%1 wurde übertragen und geprüft.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Zarirar-Installationsprogramm: viele Roboter auf einmal</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Zarirar-Installationsprogramm: viele Roboter auf einmal</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Firmware für alle Roboter:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Firmware für alle Roboter</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Auf alle übertragen</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Fehlgeschlagene noch mal übertragen</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Auf jeden Roboter übertragen, sobald er eingesteckt ist</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;Gleichzeitig:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Roboter, auf die gleichzeitig übertragen wird</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Wähle eine Firmware-Datei</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Firmware (*.bin);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Die Datei %1 ist keine ESP32-Firmware: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>Kein Roboter wartet auf die Firmware.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>Gerade wird die Firmware auf %n Roboter übertragen. Schließen bricht das ab; danach kannst du sie noch einmal übertragen.</numerusform>
            <numerusform>Gerade wird die Firmware auf %n Roboter übertragen. Schließen bricht das ab; danach kannst du sie noch einmal übertragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>Möchtest du die Station schließen?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Gerade wird noch auf Roboter übertragen; die Firmware wird gewechselt, sobald alle fertig sind.</translation>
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
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>sie ist keine Firmware-Datei (sie beginnt nicht mit dem Byte 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>sie ist zu groß für den Firmware-Speicher des Roboters (höchstens %1 Byte)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>die Datei ist zu kurz für eine Firmware-Datei</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>die Datei ist beschädigt (ihr Header nennt %1 Segmente)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>die Datei ist beschädigt (ihr Header hat %1 als SHA-256-Flag)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>die Datei ist unvollständig (Segment %1 ist abgeschnitten)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>sie ist für einen anderen Chip gemacht (Chip-ID %1), nicht für den ESP32 des Roboters</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>die Datei ist unvollständig (sie endet vor ihrer Prüfsumme)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>die Datei ist beschädigt (ihre Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>die Datei ist unvollständig (sie endet mitten in ihrem SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>die Datei ist beschädigt (ihr SHA-256 stimmt nicht)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>der Dateiname enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>das ist ein Ordner oder ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
</TS>
