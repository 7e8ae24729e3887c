<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Elige tu versión de Tarnel</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Placa Tilsor</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Placa Perilo</translation>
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
        <translation>Se está actualizando el firmware; el archivo que has soltado no se enviará.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>Los archivos del instalador están en %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>última versión</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Otras placas</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Sitio web de Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Actualizar el firmware del robot</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>¿Qué versión de Tarnel tengo?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Progreso del envío del firmware</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Firmware para la placa %1</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Firmware de tu propio archivo</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Ya hay otro instalador abierto. Ciérralo y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>LandingPanel</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Download on the App Store</source>
        <translation>Descargar en el App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Disponible en Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Esta versión del instalador solo funciona
con la nueva aplicación – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>Preparando la actualización del firmware...</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Enviando: %1%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Robot Vantor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Instalador de Zarirar</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>El archivo que has soltado en la ventana no parece un firmware de Vantor.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>¿Quieres enviar este archivo al robot de todos modos?</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>¿Qué versión de Tarnel tengo?</translation>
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
        <translation>¿Cómo saber qué versión de Tarnel tienes?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation><numerusform>Con esta prueba sencilla sabremos qué versión de Tarnel tienes y podremos elegir la actualización adecuada. En la prueba verás %n versión de Tarnel.</numerusform><numerusform>Con esta prueba sencilla sabremos qué versión de Tarnel tienes y podremos elegir la actualización adecuada. En la prueba elegirás entre %n versiones de Tarnel.</numerusform></translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Empezar la prueba</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation>Elige la placa correcta</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>¿Tu placa tiene un hueco (marcado con un borde rojo)?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>Mi placa tiene un hueco</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>Mi placa no tiene hueco</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>Mi placa no tiene aislante</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>Mi placa tiene aislante</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>¿Tu placa tiene un aislante de plástico (marcado con un borde rojo)?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Tu modelo de Tarnel es %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>¡Gracias por hacer la prueba! Ahora podrás instalar la versión correcta del firmware para tu Tarnel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>Tu versión de Tarnel es %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>Hay una nueva versión del instalador.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>Hay una nueva versión del instalador (%1).</translation>
    </message>
</context>
</TS>
