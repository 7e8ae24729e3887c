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
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation>El robot está conectado, pero otro programa se ha quedado con su conexión. Pide ayuda a la persona que se ocupa del ordenador.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>Se ha encontrado otro aparato, pero no el robot. Conecta el robot con un cable de datos y enciéndelo.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Conecta el robot con un cable de datos y enciéndelo.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Conectando con la placa...</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Grabando la imagen %1 de %2: %3%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Comprobado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>El firmware se ha grabado, pero no se ha comprobado.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>El archivo de firmware no es una imagen de firmware para ESP32.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>No se ha podido empezar a enviar el firmware.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool ha dejado de responder y se ha cerrado.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>Se ha detenido la grabación.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>No se ha podido enviar el firmware.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Envía el archivo run.log al servicio de asistencia.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Elige otro archivo de firmware.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Vuelve a grabar el firmware; en run.log está la salida de esptool.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>Puerto USB %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n comprobado</numerusform>
            <numerusform>%n comprobados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n con error</numerusform>
            <numerusform>%n con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n grabándose</numerusform>
            <numerusform>%n grabándose</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en espera</numerusform>
            <numerusform>%n en espera</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>No hay ningún robot conectado.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Otro programa está usando el robot. Ciérralo y luego vuelve a grabar el firmware.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>El robot no ha respondido. Desconéctalo y vuelve a conectarlo con un cable de datos. Después vuelve a grabar el firmware.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>El robot se ha desconectado mientras se grababa. Vuelve a conectarlo y luego vuelve a grabar el firmware. No se ha roto nada.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>Esta no es la placa del robot. Conecta un robot en su lugar.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>Este firmware no cabe en esta placa. Elige el firmware para esta placa y luego vuelve a grabarlo.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>La comprobación después de grabar ha fallado. Vuelve a conectar el robot y luego vuelve a grabar el firmware.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool se ha detenido de repente. Vuelve a grabar el firmware.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>El robot se ha desconectado antes de empezar a grabar. Vuelve a conectarlo.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Volver a grabar</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>N.º de serie %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>MAC sin leer</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Volver a grabar la placa conectada a %1</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Placa conectada a %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Muestra una línea por cada placa encontrada: ubicación, ruta USB y número de serie del puente USB.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Graba el firmware a la vez en todas las placas encontradas, o en los puertos indicados con --port.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>El firmware para esta placa: tarnel (predeterminada), morvane, tilsor o perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Graba este archivo de firmware en su lugar.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>Graba solo la placa de esta ubicación; se puede indicar varias veces.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Placas que se graban a la vez (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Abre la ventana de la estación, que graba el firmware en muchos robots.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Graba el firmware del robot Vantor en su placa Tarnel. Sin opciones, abre su ventana.
Códigos de salida: 0 todas las placas comprobadas, 1 alguna placa con error, 2 no se ha grabado nada (uso incorrecto, ninguna placa, otro instalador grabando).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Indica una de las dos opciones: --list o --write.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station abre una ventana; no se puede usar con --list ni con --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file y --port solo se usan con --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>No se ha encontrado la placa de ningún robot. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Indica --board o --file, pero no los dos.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Placa desconocida %1: indica tarnel, morvane, tilsor o perilo.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit necesita un número igual o mayor que 1, no %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>El archivo %1 no es una imagen de firmware para ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>No se ha encontrado la placa de ningún robot.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>No hay ninguna placa en %1; --list muestra las placas encontradas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Error en %1 de %n placa; el registro está en %2</numerusform>
            <numerusform>Error en %1 de %n placas; el registro está en %2</numerusform>
        </translation>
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
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation>Este ordenador no deja que el instalador use el robot. Pide ayuda a la persona que se ocupa del ordenador.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Otro programa está usando el robot. Ciérralo, pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>El robot no ha respondido. Desconéctalo y vuelve a conectarlo con un cable de datos. Después pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>El robot se ha desconectado mientras se grababa. Vuelve a conectarlo, pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo. No se ha roto nada.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Esta no es la placa del robot. Conecta el robot, pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>Este firmware no cabe en esta placa. Pulsa «Aceptar» y elige el firmware para tu placa.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>La comprobación después de grabar ha fallado. Vuelve a conectar el robot, pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool se ha detenido de repente. Pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>El robot se ha desconectado antes de empezar a grabar. Vuelve a conectarlo, pulsa «Aceptar» y luego «Actualizar el firmware del robot» para intentarlo de nuevo.</translation>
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
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation>Un instalador del ordenador %1 tiene el bloqueo de actualización. Si allí no hay ningún instalador abierto, borra %2 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>El instalador no puede escribir en su carpeta de datos %1. Vuelve a hacerla tuya con el comando: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>La carpeta de datos del instalador, %1, ya no existe. Vuelve a abrir el instalador.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>El instalador no puede bloquear su carpeta de datos %1. Vuelve a abrir el instalador.</translation>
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
con la nueva aplicación: Ravelo.</translation>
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
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation>No se ha encontrado ninguna placa Tarnel conectada.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>No se ha podido enviar el firmware.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>Se ha encontrado una placa Tarnel conectada.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>El archivo %1 no es una imagen de firmware para ESP32: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>No se ha podido empezar a enviar el firmware.
Envía el archivo run.log al servicio de asistencia.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>run.log está en %1 (Ctrl+L lo abre).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>El firmware se ha enviado correctamente.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>%1 se ha grabado y comprobado.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Instalador de Zarirar: grabar el firmware en muchos robots</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Instalador de Zarirar: grabar el firmware en muchos robots</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Firmware para todos los robots:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Firmware para todos los robots</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Elegir un archivo...</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Grabar todos</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Volver a grabar los que han fallado</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Grabar cada robot en cuanto se conecte</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;A la vez:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Robots que se graban a la vez</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Elige un archivo de firmware</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Firmware (*.bin);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>El archivo %1 no es una imagen de firmware para ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>No hay ningún robot esperando a que se grabe.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>Se está grabando %n robot. Si cierras, se detendrá; luego podrás volver a grabarlo.</numerusform>
            <numerusform>Se están grabando %n robots. Si cierras, se detendrán; luego podrás volver a grabarlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>¿Quieres cerrar la estación?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Se están grabando robots; el firmware cambiará cuando terminen.</translation>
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
        <translation>
            <numerusform>Con esta prueba sencilla sabremos qué versión de Tarnel tienes y podremos elegir la actualización adecuada. En la prueba verás %n versión de Tarnel.</numerusform>
            <numerusform>Con esta prueba sencilla sabremos qué versión de Tarnel tienes y podremos elegir la actualización adecuada. En la prueba elegirás entre %n versiones de Tarnel.</numerusform>
        </translation>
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
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>no es un archivo de firmware (no empieza por el byte 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>es demasiado grande para el espacio del firmware del robot (como máximo %1 bytes)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>el archivo es demasiado corto para ser un archivo de firmware</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>el archivo está dañado (su cabecera indica %1 segmentos)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>el archivo está dañado (su cabecera tiene %1 como indicador de SHA-256)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>el archivo está incompleto (el segmento %1 está cortado)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>está hecho para otro tipo de chip (id. de chip %1), no para el ESP32 del robot</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>el archivo está incompleto (termina antes de su suma de comprobación)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>el archivo está dañado (su suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>el archivo está incompleto (termina a mitad de su SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>el archivo está dañado (su SHA-256 no coincide)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>el nombre del archivo contiene un carácter NUL</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>el nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>es una carpeta o un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
</context>
</TS>
