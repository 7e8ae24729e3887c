<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perilo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>A firmware upgrade is running; the dropped file is not uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LandingPanel</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download on the App Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnelTestPage1</name>
    <message>
        <source>How to differentiate between Tarnel versions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
