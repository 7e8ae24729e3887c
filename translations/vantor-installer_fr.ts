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
        <translation>Le micrologiciel est en cours de mise à jour : le fichier déposé ne sera pas envoyé.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>Les fichiers de l&apos;installateur sont dans %1</translation>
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
        <translation>Quelle est ma version de Tarnel ?</translation>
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
        <translation>Micrologiciel de ton propre fichier</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Un autre installateur est déjà ouvert. Ferme-le, puis réessaie.</translation>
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
        <translation>Envoi en cours : %1%</translation>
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
        <translation>Veux-tu quand même envoyer ce fichier au robot ?</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Quelle est ma version de Tarnel ?</translation>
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
        <translation>Comment reconnaître ta version de Tarnel ?</translation>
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
        <translation>Est-ce que ta carte a une découpe (entourée en rouge) ?</translation>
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
        <translation>Est-ce que ta carte a un isolant en plastique (entouré en rouge) ?</translation>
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
        <translation>Merci d&apos;avoir fait le test ! Maintenant, tu peux installer la bonne version du micrologiciel pour ta carte Tarnel.</translation>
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
</TS>
