<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AltTarnelPanel</name>
    <message>
        <source>Choose your Tarnel version</source>
        <translation>Wybierz wersję swojej płytki Tarnel</translation>
    </message>
    <message>
        <source>Tilsor</source>
        <translation>Tilsor</translation>
    </message>
    <message>
        <source>Tilsor board</source>
        <translation>Płytka Tilsor</translation>
    </message>
    <message>
        <source>Perilo board</source>
        <translation>Płytka Perilo</translation>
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
        <translation>Trwa już aktualizacja oprogramowania, więc twój plik nie zostanie wgrany.</translation>
    </message>
    <message>
        <source>The installer&apos;s files are in %1</source>
        <translation>Pliki instalatora są w folderze %1</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>latest</source>
        <translation>najnowsza wersja</translation>
    </message>
    <message>
        <source>Other boards</source>
        <translation>Inne płytki</translation>
    </message>
    <message>
        <source>Holmora web site</source>
        <translation>Strona internetowa firmy Holmora</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Upgrade Robot&apos;s Firmware</source>
        <translation>Zaktualizuj oprogramowanie robota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Jaką mam wersję płytki Tarnel?</translation>
    </message>
    <message>
        <source>Firmware upload progress</source>
        <translation>Postęp wgrywania oprogramowania</translation>
    </message>
    <message>
        <source>Firmware for the %1 board</source>
        <translation>Oprogramowanie dla płytki %1</translation>
    </message>
    <message>
        <source>Firmware from your own file</source>
        <translation>Oprogramowanie z twojego pliku</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <source>Another installer is running. Close it, then try again.</source>
        <translation>Działa już inny instalator. Zamknij go i spróbuj jeszcze raz.</translation>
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
        <translation>Pobierz z App Store</translation>
    </message>
    <message>
        <source>Get it on Google Play</source>
        <translation>Pobierz z Google Play</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>This Installer version will only work
with the new application – Ravelo.</source>
        <translation>Ta wersja instalatora działa tylko
z nową aplikacją – Ravelo.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Preparing for firmware upgrade...</source>
        <translation>Przygotowuję aktualizację oprogramowania...</translation>
    </message>
    <message>
        <source>Uploading: %1%</source>
        <translation>Wgrywanie: %1%</translation>
    </message>
    <message>
        <source>Vantor robot</source>
        <translation>Robot Vantor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nie udało się</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Zarirar Installer</source>
        <translation>Instalator Zarirar</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Nieznany format pliku</translation>
    </message>
    <message>
        <source>The file you have dropped into the window hasn&apos;t been recognized as a Vantor Firmware.</source>
        <translation>Plik przeciągnięty do okna nie został rozpoznany jako oprogramowanie robota Vantor.</translation>
    </message>
    <message>
        <source>Do you still want to upload this file to the robot?</source>
        <translation>Czy mimo to chcesz wgrać ten plik do robota?</translation>
    </message>
</context>
<context>
    <name>TarnelTest</name>
    <message>
        <source>What&apos;s my Tarnel version?</source>
        <translation>Jaką mam wersję płytki Tarnel?</translation>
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
        <translation>Jak rozpoznać wersję płytki Tarnel?</translation>
    </message>
    <message numerus="yes">
        <source>The following simple test will allow us to understand which version of the Tarnel you have and choose appropriate update. In this test you will choose between %n versions of the Tarnel.</source>
        <translation>
            <numerusform>Ten prosty test pomoże nam sprawdzić, jaką wersję płytki Tarnel masz, i wybrać dla niej odpowiednią aktualizację. W tym teście do wyboru będzie %n wersja płytki Tarnel.</numerusform>
            <numerusform>Ten prosty test pomoże nam sprawdzić, jaką wersję płytki Tarnel masz, i wybrać dla niej odpowiednią aktualizację. W tym teście do wyboru będą %n wersje płytki Tarnel.</numerusform>
            <numerusform>Ten prosty test pomoże nam sprawdzić, jaką wersję płytki Tarnel masz, i wybrać dla niej odpowiednią aktualizację. W tym teście do wyboru będzie %n wersji płytki Tarnel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Rozpocznij test</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage2</name>
    <message>
        <source>Select the appropriate board</source>
        <translation>Wybierz właściwą płytkę</translation>
    </message>
    <message>
        <source>Does your board have a cutout (marked with red border)?</source>
        <translation>Czy twoja płytka ma wycięcie (w czerwonej ramce)?</translation>
    </message>
    <message>
        <source>My board has a cutout</source>
        <translation>Moja płytka ma wycięcie</translation>
    </message>
    <message>
        <source>My board doesn&apos;t have a cutout</source>
        <translation>Moja płytka nie ma wycięcia</translation>
    </message>
    <message>
        <source>My board has no insulation</source>
        <translation>Moja płytka nie ma izolacji</translation>
    </message>
    <message>
        <source>My board has insulation</source>
        <translation>Moja płytka ma izolację</translation>
    </message>
    <message>
        <source>Does your board have plastic insulation (marked with red border)?</source>
        <translation>Czy twoja płytka ma plastikową izolację (w czerwonej ramce)?</translation>
    </message>
</context>
<context>
    <name>TarnelTestPage3</name>
    <message>
        <source>Your Tarnel model is %1</source>
        <translation>Twój model płytki Tarnel to %1</translation>
    </message>
    <message>
        <source>Thank you for completing the test, now you&apos;ll be able to install the correct firmware version for your Tarnel.</source>
        <translation>Dziękujemy za wykonanie testu! Teraz możesz zainstalować właściwą wersję oprogramowania dla swojej płytki Tarnel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tarnel model version is %1</source>
        <translation>Twoja wersja płytki Tarnel to %1</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>New Installer version is available.</source>
        <translation>Dostępna jest nowa wersja instalatora.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zaktualizuj</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Może później</translation>
    </message>
    <message>
        <source>New Installer version (%1) is available.</source>
        <translation>Dostępna jest nowa wersja instalatora (%1).</translation>
    </message>
</context>
</TS>
