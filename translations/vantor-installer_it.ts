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
        <translation>Il robot è collegato, ma un altro programma ha preso la sua connessione. Chiedi aiuto a chi si occupa del computer.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>È stato trovato un altro dispositivo, ma non il robot. Collega il robot con un cavo dati e accendilo.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Collega il robot con un cavo dati e accendilo.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Connessione alla scheda...</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Scrittura dell&apos;immagine %1 di %2: %3%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Scollegato</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>Il firmware è stato scritto, ma non verificato.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>Il file di firmware non è un&apos;immagine firmware per ESP32.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>Non è stato possibile avviare il caricamento.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool ha smesso di rispondere ed è stato chiuso.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>La scrittura è stata interrotta.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Il caricamento del firmware non è riuscito.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Invia il file run.log all&apos;assistenza.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Scegli un altro file di firmware.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Scrivi di nuovo il firmware sul robot; in run.log trovi l&apos;output di esptool.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>Porta USB %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n verificato</numerusform>
            <numerusform>%n verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n non riuscito</numerusform>
            <numerusform>%n non riusciti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n in scrittura</numerusform>
            <numerusform>%n in scrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n in attesa</numerusform>
            <numerusform>%n in attesa</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>Nessun robot è collegato.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Un altro programma sta usando il robot. Chiudilo, poi scrivi di nuovo il firmware sul robot.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>Il robot non ha risposto. Scollegalo e ricollegalo con un cavo dati, poi scrivi di nuovo il firmware sul robot.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>Il robot si è scollegato durante la scrittura. Ricollegalo, poi scrivi di nuovo il firmware sul robot. Non si è rotto niente.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>Questa non è la scheda del robot. Collega invece un robot.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>Questo firmware non entra in questa scheda. Scegli il firmware per questa scheda, poi scrivilo di nuovo sulla scheda.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>Il controllo dopo la scrittura non è riuscito. Ricollega il robot, poi scrivi di nuovo il firmware sul robot.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool si è fermato all&apos;improvviso. Scrivi di nuovo il firmware sul robot.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>Il robot è stato scollegato prima che la scrittura iniziasse. Ricollegalo.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Scrivi di nuovo</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Numero di serie %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>MAC non letto</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Scrivi di nuovo sulla scheda collegata a %1</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Scheda collegata a %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Stampa una riga per ogni scheda trovata: posizione, percorso USB, numero di serie del bridge USB.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Scrive il firmware contemporaneamente su tutte le schede trovate, o sulle porte indicate con --port.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>Il firmware per questa scheda: tarnel (predefinita), morvane, tilsor o perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Scrive invece questo file di firmware.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>Scrive solo sulla scheda in questa posizione; si può indicare più volte.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Schede su cui scrivere contemporaneamente (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Apre la finestra della postazione, che scrive il firmware su tanti robot.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Scrive il firmware del robot Vantor sulla sua scheda Tarnel. Senza opzioni apre la sua finestra.
Codici di uscita: 0 tutte le schede verificate, 1 errore su una scheda, 2 non è stato scritto niente (uso errato, nessuna scheda, un altro programma di installazione sta scrivendo).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Indica una delle due opzioni: --list o --write.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station apre una finestra; non si può usare con --list né con --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file e --port si usano solo con --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>Non è stata trovata nessuna scheda di robot. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Indica --board o --file, non entrambi.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Scheda sconosciuta %1: indica tarnel, morvane, tilsor o perilo.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit richiede un numero maggiore o uguale a 1, non %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Il file %1 non è un&apos;immagine firmware per ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>Non è stata trovata nessuna scheda di robot.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>Nessuna scheda in %1; --list mostra le schede trovate.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Errore su %1 di %n scheda; il registro è in %2</numerusform>
            <numerusform>Errore su %1 di %n schede; il registro è in %2</numerusform>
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
        <translation>Questo computer non permette al programma di installazione di usare il robot. Chiedi aiuto a chi si occupa del computer.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Un altro programma sta usando il robot. Chiudilo, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Il robot non ha risposto. Scollegalo e ricollegalo con un cavo dati, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>Il robot si è scollegato durante la scrittura. Ricollegalo, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare. Non si è rotto niente.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Questa non è la scheda del robot. Collega il robot, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>Questo firmware non entra in questa scheda. Premi «OK» e scegli il firmware per la tua scheda.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Il controllo dopo la scrittura non è riuscito. Ricollega il robot, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool si è fermato all&apos;improvviso. Premi «OK», poi «Aggiorna il firmware del robot» per riprovare.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Il robot è stato scollegato prima che la scrittura iniziasse. Ricollegalo, poi premi «OK» e «Aggiorna il firmware del robot» per riprovare.</translation>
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
        <translation>Un programma di installazione sul computer %1 tiene il blocco dell&apos;aggiornamento. Se lì non ce n&apos;è nessuno aperto, elimina %2 e riprova.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>Il programma di installazione non può scrivere nella sua cartella dati %1. Rendila di nuovo tua con il comando: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>La cartella dati del programma di installazione, %1, non esiste più. Riavvia il programma di installazione.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>Il programma di installazione non riesce a bloccare la sua cartella dati %1. Riavvia il programma di installazione.</translation>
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
        <translation>Non è stata trovata nessuna scheda Tarnel collegata.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Il caricamento del firmware non è riuscito.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>È stata trovata una scheda Tarnel collegata.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Il file %1 non è un&apos;immagine firmware per ESP32: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>Non è stato possibile avviare il caricamento.
Invia il file run.log all&apos;assistenza.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>run.log si trova in %1 (Ctrl+L lo apre).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>Il firmware è stato caricato correttamente.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>%1 è stato scritto e verificato.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Programma di installazione Zarirar: scrivere il firmware su tanti robot</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Programma di installazione Zarirar: scrivere il firmware su tanti robot</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Firmware per tutti i robot:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Firmware per tutti i robot</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Scegli un file...</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Scrivi su tutti</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Scrivi di nuovo su quelli non riusciti</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Scrivi il firmware su ogni robot appena viene collegato</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;Contemporaneamente:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Robot su cui scrivere contemporaneamente</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Scegli un file di firmware</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Firmware (*.bin);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Il file %1 non è un&apos;immagine firmware per ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>Nessun robot è in attesa del firmware.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>Si sta scrivendo il firmware su %n robot. Se chiudi, la scrittura si ferma; potrai ripeterla dopo.</numerusform>
            <numerusform>Si sta scrivendo il firmware su %n robot. Se chiudi, la scrittura si ferma; potrai ripeterla dopo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>Vuoi chiudere la postazione?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Si sta scrivendo il firmware su alcuni robot; il firmware cambierà quando avranno finito.</translation>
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
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>non è un file di firmware (non inizia con il byte 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>è troppo grande per lo spazio del firmware del robot (al massimo %1 byte)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>il file è troppo corto per essere un file di firmware</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>il file è danneggiato (la sua intestazione indica %1 segmenti)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>il file è danneggiato (la sua intestazione ha %1 come flag SHA-256)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>il file è incompleto (il segmento %1 è troncato)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>è fatto per un altro tipo di chip (id chip %1), non per l&apos;ESP32 del robot</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>il file è incompleto (finisce prima del checksum)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>il file è danneggiato (il checksum non corrisponde)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>il file è incompleto (finisce a metà dello SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>il file è danneggiato (lo SHA-256 non corrisponde)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>il nome del file contiene un carattere NUL</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>il nome del file è troppo lungo</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>è una cartella o un dispositivo, non un file</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non si può leggere</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>il file non si può leggere: %1</translation>
    </message>
</context>
</TS>
