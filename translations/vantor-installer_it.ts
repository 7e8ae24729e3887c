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
        <translation><numerusform>Con questo semplice test capiremo quale versione di Tarnel hai e potremo scegliere l&apos;aggiornamento giusto. Nel test vedrai %n versione di Tarnel.</numerusform><numerusform>Con questo semplice test capiremo quale versione di Tarnel hai e potremo scegliere l&apos;aggiornamento giusto. Nel test sceglierai tra %n versioni di Tarnel.</numerusform></translation>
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
</TS>
