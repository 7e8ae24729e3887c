<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Choisis ta version de Tarnel</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Carte Tilsor</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Carte Perilo</translation>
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
        <translation>Le micrologiciel est en cours de mise à jour&#xa0;: le fichier déposé ne sera pas envoyé.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>Les fichiers de l&apos;installateur sont dans %1</translation>
    </message>
</context>
<context>
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation>Le robot est branché, mais un autre programme a pris sa connexion. Demande de l&apos;aide à la personne qui s&apos;occupe de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>Un autre appareil a été trouvé, mais pas le robot. Branche le robot avec un câble de données et allume-le.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Branche le robot avec un câble de données et allume-le.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Bientôt son tour</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Connexion à la carte…</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Envoi de la partie %1 sur %2&#xa0;: %3&#xa0;%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Débranché</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>Le micrologiciel a été envoyé, mais pas vérifié.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>Le fichier n&apos;est pas un micrologiciel ESP32.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>Impossible de démarrer l&apos;envoi.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool ne répondait plus et a été arrêté.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>L&apos;envoi a été arrêté.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>L&apos;envoi du micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Envoie le fichier run.log à l&apos;assistance.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Choisis un autre fichier de micrologiciel.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Renvoie le micrologiciel&#xa0;; le fichier run.log contient ce qu&apos;esptool a affiché.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>Port USB %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n vérifié</numerusform>
            <numerusform>%n vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n en cours</numerusform>
            <numerusform>%n en cours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>Aucun robot n&apos;est branché.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Un autre programme utilise le robot. Ferme-le, puis renvoie le micrologiciel.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>Le robot n&apos;a pas répondu. Débranche-le, rebranche-le avec un câble de données, puis renvoie le micrologiciel.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>Le robot a été débranché pendant l&apos;envoi. Rebranche-le, puis renvoie le micrologiciel. Rien n&apos;est cassé.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>Ce n&apos;est pas la carte du robot. Branche plutôt un robot.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>Ce micrologiciel ne convient pas à cette carte. Choisis le micrologiciel pour cette carte, puis renvoie-le.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>La vérification après l&apos;envoi a échoué. Rebranche le robot, puis renvoie le micrologiciel.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool s&apos;est arrêté de façon inattendue. Renvoie le micrologiciel.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>Le robot a été débranché avant le début de l&apos;envoi. Rebranche-le.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>N° de série %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>MAC non lue</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Renvoyer le micrologiciel à la carte sur %1</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Carte sur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Affiche une ligne par carte trouvée&#xa0;: emplacement, chemin USB, numéro de série du pont USB.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Envoie le micrologiciel en même temps à toutes les cartes trouvées, ou aux ports indiqués avec --port.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>Le micrologiciel pour cette carte&#xa0;: tarnel (par défaut), morvane, tilsor ou perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Envoie plutôt ce fichier de micrologiciel.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>N&apos;envoie qu&apos;à la carte à cet emplacement&#xa0;; peut être indiqué plusieurs fois.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Cartes qui reçoivent le micrologiciel en même temps (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Ouvre la fenêtre de la station, qui envoie le micrologiciel à plusieurs robots.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Envoie le micrologiciel du robot Vantor sur sa carte Tarnel. Sans option, le programme ouvre sa fenêtre.
Codes de sortie&#xa0;: 0 toutes les cartes vérifiées, 1 une carte en échec, 2 rien n&apos;a été envoyé (mauvaise utilisation, aucune carte, un autre installateur est en train d&apos;envoyer).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Indique soit --list, soit --write.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station ouvre une fenêtre&#xa0;; cette option ne va ni avec --list ni avec --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file et --port vont avec --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>Aucune carte de robot n&apos;a été trouvée. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Indique soit --board, soit --file, pas les deux.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Carte inconnue %1&#xa0;: indique tarnel, morvane, tilsor ou perilo.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit demande un nombre d&apos;au moins 1, pas %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Le fichier %1 n&apos;est pas un micrologiciel ESP32&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>Aucune carte de robot n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>Aucune carte sur %1&#xa0;; --list affiche les cartes trouvées.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Cartes en échec&#xa0;: %1 sur %n&#xa0;; le compte rendu est dans %2</numerusform>
            <numerusform>Cartes en échec&#xa0;: %1 sur %n&#xa0;; le compte rendu est dans %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation>Cet ordinateur ne laisse pas l&apos;installateur utiliser le robot. Demande de l&apos;aide à la personne qui s&apos;occupe de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Un autre programme utilise le robot. Ferme-le, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Le robot n&apos;a pas répondu. Débranche-le, rebranche-le avec un câble de données, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>Le robot a été débranché pendant l&apos;envoi. Rebranche-le, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer. Rien n&apos;est cassé.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Ce n&apos;est pas la carte du robot. Branche le robot, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>Ce micrologiciel ne convient pas à cette carte. Appuie sur OK et choisis le micrologiciel pour ta carte.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>La vérification après l&apos;envoi a échoué. Rebranche le robot, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool s&apos;est arrêté de façon inattendue. Appuie sur OK, puis sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Le robot a été débranché avant le début de l&apos;envoi. Rebranche-le, puis appuie sur OK et sur «&#xa0;Mettre à jour le micrologiciel du robot&#xa0;» pour réessayer.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation>dernière version</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Autres cartes</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Site web de Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Mettre à jour le micrologiciel du robot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Quelle est ma version de Tarnel&#xa0;?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Progression de l&apos;envoi du micrologiciel</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Micrologiciel pour la carte %1</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Micrologiciel à partir de ton propre fichier</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Un autre installateur est déjà ouvert. Ferme-le, puis réessaie.</translation>
    </message>
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation>Un installateur sur l&apos;ordinateur %1 bloque la mise à jour. Si aucun installateur n&apos;y est ouvert, supprime %2, puis réessaie.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>L&apos;installateur n&apos;a pas le droit d&apos;écrire dans son dossier de données %1. Récupère ce dossier avec la commande&#xa0;: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>Le dossier de données %1 de l&apos;installateur a disparu. Relance l&apos;installateur.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>L&apos;installateur ne peut pas verrouiller son dossier de données %1. Relance l&apos;installateur.</translation>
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
        <translation>Télécharger dans l&apos;App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Disponible sur Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Cette version de l&apos;installateur fonctionne
uniquement avec la nouvelle application – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>Préparation de la mise à jour du micrologiciel…</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Envoi en cours&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Robot Vantor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Installateur Zarirar</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Format de fichier inconnu</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>Le fichier que tu as déposé dans la fenêtre n&apos;a pas été reconnu comme un micrologiciel Vantor.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>Veux-tu quand même envoyer ce fichier au robot&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation>Aucune carte Tarnel n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>L&apos;envoi du micrologiciel a échoué.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>Une carte Tarnel branchée a été trouvée.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Le fichier %1 n&apos;est pas un micrologiciel ESP32&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>Impossible de démarrer l&apos;envoi.
Envoie le fichier run.log à l&apos;assistance.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>run.log se trouve dans %1 (Ctrl+L l&apos;ouvre).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>Le micrologiciel a bien été envoyé.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>%1 a été envoyé et vérifié.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Installateur Zarirar&#xa0;: plusieurs robots à la fois</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Installateur Zarirar&#xa0;: plusieurs robots à la fois</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Micrologiciel pour tous les robots&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Micrologiciel pour tous les robots</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Envoyer à tous</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Renvoyer aux robots en échec</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Envoyer à chaque robot dès qu&apos;il est branché</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;En même temps&#xa0;:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Robots qui reçoivent le micrologiciel en même temps</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Choisis un fichier de micrologiciel</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Micrologiciel (*.bin);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Le fichier %1 n&apos;est pas un micrologiciel ESP32&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>Aucun robot n&apos;attend le micrologiciel.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>%n robot est en train de recevoir le micrologiciel. Si tu fermes, l&apos;envoi s&apos;arrête&#xa0;; tu pourras le refaire ensuite.</numerusform>
            <numerusform>%n robots sont en train de recevoir le micrologiciel. Si tu fermes, l&apos;envoi s&apos;arrête&#xa0;; tu pourras le refaire ensuite.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>Veux-tu fermer la station&#xa0;?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Des robots sont en train de recevoir le micrologiciel&#xa0;; il changera quand ils auront fini.</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Quelle est ma version de Tarnel&#xa0;?</translation>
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
        <translation>Comment reconnaître ta version de Tarnel&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation>
            <numerusform>Ce petit test va nous aider à savoir quelle version de Tarnel tu as, pour choisir la bonne mise à jour. Dans ce test, il y a %n version de Tarnel à choisir.</numerusform>
            <numerusform>Ce petit test va nous aider à savoir quelle version de Tarnel tu as, pour choisir la bonne mise à jour. Dans ce test, tu vas choisir entre %n versions de Tarnel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Commencer le test</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation>Choisis la bonne carte</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>Est-ce que ta carte a une découpe (entourée en rouge)&#xa0;?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>Ma carte a une découpe</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>Ma carte n&apos;a pas de découpe</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>Ma carte n&apos;a pas d&apos;isolant</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>Ma carte a un isolant</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>Est-ce que ta carte a un isolant en plastique (entouré en rouge)&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Ton modèle de Tarnel est %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>Merci d&apos;avoir fait le test&#xa0;! Maintenant, tu peux installer la bonne version du micrologiciel pour ta carte Tarnel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>Ta version de Tarnel est %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>Une nouvelle version de l&apos;installateur est disponible.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Peut-être plus tard</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>Une nouvelle version de l&apos;installateur (%1) est disponible.</translation>
    </message>
</context>
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>ce n&apos;est pas un fichier de micrologiciel (il ne commence pas par l&apos;octet 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>il est trop grand pour la place réservée au micrologiciel du robot (%1 octets au maximum)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>le fichier est trop court pour être un fichier de micrologiciel</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>le fichier est abîmé (son en-tête indique %1 segments)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>le fichier est abîmé (son en-tête a %1 comme indicateur SHA-256)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>le fichier est incomplet (le segment %1 est coupé)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>il est fait pour un autre type de puce (identifiant de puce %1), pas pour l&apos;ESP32 du robot</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>le fichier est incomplet (il s&apos;arrête avant sa somme de contrôle)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>le fichier est abîmé (sa somme de contrôle ne correspond pas)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>le fichier est incomplet (il s&apos;arrête au milieu de son SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>le fichier est abîmé (son SHA-256 ne correspond pas)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>le nom du fichier contient un caractère NUL</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>le nom du fichier est trop long</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>c&apos;est un dossier ou un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
</TS>
