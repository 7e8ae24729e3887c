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
    <name>BoardPortFinder</name>
    <message>
        <source>The robot is plugged in, but another program took its connection. Ask the person who looks after the computer for help.</source>
        <translation>Robot jest podłączony, ale inny program zajął jego połączenie. Poproś o pomoc osobę, która opiekuje się komputerem.</translation>
    </message>
    <message>
        <source>Another device was found, but not the robot. Plug the robot in with a data cable and switch it on.</source>
        <translation>Znaleziono inne urządzenie, ale nie robota. Podłącz robota kablem do przesyłania danych i włącz go.</translation>
    </message>
    <message>
        <source>Plug the robot in with a data cable and switch it on.</source>
        <translation>Podłącz robota kablem do przesyłania danych i włącz go.</translation>
    </message>
</context>
<context>
    <name>BoardReport</name>
    <message>
        <source>Waiting</source>
        <translation>Czeka</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Connecting to the board...</source>
        <translation>Łączenie z płytką...</translation>
    </message>
    <message>
        <source>Writing image %1 of %2: %3%</source>
        <translation>Wgrywanie części %1 z %2: %3%</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Sprawdzono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nie udało się</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Odłączono</translation>
    </message>
    <message>
        <source>The firmware was written, but not verified.</source>
        <translation>Oprogramowanie zostało wgrane, ale nie zostało sprawdzone.</translation>
    </message>
    <message>
        <source>The firmware file is not an ESP32 firmware image.</source>
        <translation>Ten plik nie jest oprogramowaniem dla ESP32.</translation>
    </message>
    <message>
        <source>Failed to start upload process.</source>
        <translation>Nie udało się rozpocząć wgrywania.</translation>
    </message>
    <message>
        <source>esptool stopped answering and was ended.</source>
        <translation>esptool przestał odpowiadać i został zamknięty.</translation>
    </message>
    <message>
        <source>The write was stopped.</source>
        <translation>Wgrywanie zostało przerwane.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Nie udało się wgrać oprogramowania.</translation>
    </message>
    <message>
        <source>Send run.log file to the support.</source>
        <translation>Wyślij plik run.log do pomocy technicznej.</translation>
    </message>
    <message>
        <source>Choose another firmware file.</source>
        <translation>Wybierz inny plik z oprogramowaniem.</translation>
    </message>
    <message>
        <source>Write it again; run.log holds esptool&apos;s output.</source>
        <translation>Wgraj oprogramowanie jeszcze raz; w pliku run.log są komunikaty esptool.</translation>
    </message>
    <message>
        <source>USB port %1</source>
        <translation>Port USB %1</translation>
    </message>
    <message numerus="yes">
        <source>%n verified</source>
        <translation>
            <numerusform>%n sprawdzony</numerusform>
            <numerusform>%n sprawdzone</numerusform>
            <numerusform>%n sprawdzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n nieudany</numerusform>
            <numerusform>%n nieudane</numerusform>
            <numerusform>%n nieudanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n writing</source>
        <translation>
            <numerusform>%n wgrywany</numerusform>
            <numerusform>%n wgrywane</numerusform>
            <numerusform>%n wgrywanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n czekający</numerusform>
            <numerusform>%n czekające</numerusform>
            <numerusform>%n czekających</numerusform>
        </translation>
    </message>
    <message>
        <source>No robot is plugged in.</source>
        <translation>Żaden robot nie jest podłączony.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then write it again.</source>
        <translation>Inny program korzysta z robota. Zamknij go, a potem wgraj oprogramowanie jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then write it again.</source>
        <translation>Robot nie odpowiedział. Odłącz go i podłącz ponownie kablem do przesyłania danych, a potem wgraj oprogramowanie jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then write it again. Nothing is broken.</source>
        <translation>Robot został odłączony w trakcie wgrywania. Podłącz go ponownie, a potem wgraj oprogramowanie jeszcze raz. Nic się nie zepsuło.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in a robot instead.</source>
        <translation>To nie jest płytka robota. Podłącz zamiast niej robota.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Choose the firmware for this board, then write it again.</source>
        <translation>To oprogramowanie nie mieści się na tej płytce. Wybierz oprogramowanie dla tej płytki, a potem wgraj je jeszcze raz.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then write it again.</source>
        <translation>Sprawdzenie po wgraniu nie powiodło się. Podłącz robota ponownie, a potem wgraj oprogramowanie jeszcze raz.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Write it again.</source>
        <translation>esptool nieoczekiwanie przestał działać. Wgraj oprogramowanie jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again.</source>
        <translation>Robot został odłączony, zanim zaczęło się wgrywanie. Podłącz go ponownie.</translation>
    </message>
</context>
<context>
    <name>BoardTile</name>
    <message>
        <source>Write again</source>
        <translation>Wgraj ponownie</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Numer seryjny %1</translation>
    </message>
    <message>
        <source>MAC not read</source>
        <translation>Nie odczytano MAC</translation>
    </message>
    <message>
        <source>MAC %1</source>
        <translation>MAC %1</translation>
    </message>
    <message>
        <source>Write the board at %1 again</source>
        <translation>Wgraj ponownie oprogramowanie do płytki (%1)</translation>
    </message>
    <message>
        <source>Board at %1: %2</source>
        <translation>Płytka (%1): %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print one line per board found: location, USB path, bridge serial.</source>
        <translation>Wypisuje jeden wiersz na każdą znalezioną płytkę: lokalizacja, ścieżka USB, numer seryjny mostka USB.</translation>
    </message>
    <message>
        <source>Write the firmware to every board found, or to the ports named with --port, at the same time.</source>
        <translation>Wgrywa oprogramowanie jednocześnie do wszystkich znalezionych płytek albo do portów podanych w --port.</translation>
    </message>
    <message>
        <source>The firmware for this board: tarnel (default), morvane, tilsor or perilo.</source>
        <translation>Oprogramowanie dla tej płytki: tarnel (domyślnie), morvane, tilsor lub perilo.</translation>
    </message>
    <message>
        <source>Write this firmware file instead.</source>
        <translation>Wgrywa zamiast tego ten plik z oprogramowaniem.</translation>
    </message>
    <message>
        <source>Write only the board at this location; may be given more than once.</source>
        <translation>Wgrywa tylko do płytki w tej lokalizacji; można podać kilka razy.</translation>
    </message>
    <message>
        <source>Boards written at the same time (%1).</source>
        <translation>Liczba płytek wgrywanych jednocześnie (%1).</translation>
    </message>
    <message>
        <source>Open the station window, which writes many robots.</source>
        <translation>Otwiera okno stanowiska, które wgrywa oprogramowanie do wielu robotów.</translation>
    </message>
    <message>
        <source>Writes the Vantor robot&apos;s firmware to its Tarnel board. Without options it opens its window.
Exit codes: 0 every board verified, 1 a board failed, 2 nothing written (usage, no board, another installer writing).</source>
        <translation>Wgrywa oprogramowanie robota Vantor do jego płytki Tarnel. Bez opcji otwiera swoje okno.
Kody wyjścia: 0 – wszystkie płytki sprawdzone, 1 – błąd na którejś płytce, 2 – nic nie wgrano (błędne użycie, brak płytki, inny instalator właśnie wgrywa).</translation>
    </message>
    <message>
        <source>Give either --list or --write.</source>
        <translation>Podaj albo --list, albo --write.</translation>
    </message>
    <message>
        <source>--station opens a window; it does not go with --list or --write.</source>
        <translation>--station otwiera okno; nie można go łączyć z --list ani --write.</translation>
    </message>
    <message>
        <source>--board, --file and --port go with --write.</source>
        <translation>--board, --file i --port działają tylko razem z --write.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found. %1</source>
        <translation>Nie znaleziono płytki robota. %1</translation>
    </message>
    <message>
        <source>Give either --board or --file, not both.</source>
        <translation>Podaj albo --board, albo --file, ale nie oba naraz.</translation>
    </message>
    <message>
        <source>Unknown board %1: give tarnel, morvane, tilsor or perilo.</source>
        <translation>Nieznana płytka %1: podaj tarnel, morvane, tilsor lub perilo.</translation>
    </message>
    <message>
        <source>--limit takes a number of at least 1, not %1.</source>
        <translation>--limit przyjmuje liczbę nie mniejszą niż 1, a nie %1.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Plik %1 nie jest oprogramowaniem dla ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot&apos;s board was found.</source>
        <translation>Nie znaleziono płytki robota.</translation>
    </message>
    <message>
        <source>No board at %1; --list shows the boards found.</source>
        <translation>Brak płytki w lokalizacji %1; --list pokazuje znalezione płytki.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n boards failed; the record is %2</source>
        <translation>
            <numerusform>Nie udało się: %1 z %n płytki; raport jest w pliku %2</numerusform>
            <numerusform>Nie udało się: %1 z %n płytek; raport jest w pliku %2</numerusform>
            <numerusform>Nie udało się: %1 z %n płytek; raport jest w pliku %2</numerusform>
        </translation>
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
    <name>FailureCause</name>
    <message>
        <source>This computer does not let the installer use the robot. Ask the person who looks after the computer for help.</source>
        <translation>Ten komputer nie pozwala instalatorowi korzystać z robota. Poproś o pomoc osobę, która opiekuje się komputerem.</translation>
    </message>
    <message>
        <source>Another program is using the robot. Close it, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Inny program korzysta z robota. Zamknij go, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot did not answer. Unplug it, plug it in again with a data cable, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Robot nie odpowiedział. Odłącz go i podłącz ponownie kablem do przesyłania danych, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot was disconnected while writing. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again. Nothing is broken.</source>
        <translation>Robot został odłączony w trakcie wgrywania. Podłącz go ponownie, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz. Nic się nie zepsuło.</translation>
    </message>
    <message>
        <source>This is not the robot&apos;s board. Plug in the robot, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>To nie jest płytka robota. Podłącz robota, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>This firmware does not fit on this board. Press OK and choose the firmware for your board.</source>
        <translation>To oprogramowanie nie mieści się na tej płytce. Naciśnij OK i wybierz oprogramowanie dla swojej płytki.</translation>
    </message>
    <message>
        <source>The check after writing failed. Plug the robot in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Sprawdzenie po wgraniu nie powiodło się. Podłącz robota ponownie, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>esptool stopped unexpectedly. Press OK, then Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>esptool nieoczekiwanie przestał działać. Naciśnij OK, a potem „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>The robot was unplugged before writing began. Plug it in again, then press OK and Upgrade Robot&apos;s Firmware to try again.</source>
        <translation>Robot został odłączony, zanim zaczęło się wgrywanie. Podłącz go ponownie, a potem naciśnij OK i „Zaktualizuj oprogramowanie robota”, żeby spróbować jeszcze raz.</translation>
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
    <message>
        <source>An installer on the computer %1 holds the upgrade lock. If none runs there, delete %2, then try again.</source>
        <translation>Instalator na komputerze %1 zablokował aktualizację. Jeśli żaden instalator tam nie działa, usuń %2 i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>The installer may not write to its data folder %1. Make it yours again with the command: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</source>
        <translation>Instalator nie może zapisywać w swoim folderze danych %1. Przywróć sobie prawa do tego folderu poleceniem: sudo chown -R &quot;$USER&quot; &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The installer&apos;s data folder %1 is gone. Start the installer again.</source>
        <translation>Folder danych instalatora %1 zniknął. Uruchom instalator ponownie.</translation>
    </message>
    <message>
        <source>The installer cannot lock its data folder %1. Start the installer again.</source>
        <translation>Instalator nie może zablokować swojego folderu danych %1. Uruchom instalator ponownie.</translation>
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
        <translation>Pobierz w App Store</translation>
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
        <translation>Przygotowywanie aktualizacji oprogramowania...</translation>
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
    <name>Robot</name>
    <message>
        <source>Couldn&apos;t find any tarnel port.</source>
        <translation>Nie znaleziono płytki Tarnel.</translation>
    </message>
    <message>
        <source>Firmware upload has failed.</source>
        <translation>Nie udało się wgrać oprogramowania.</translation>
    </message>
    <message>
        <source>Found connected Tarnel.</source>
        <translation>Znaleziono podłączoną płytkę Tarnel.</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Plik %1 nie jest oprogramowaniem dla ESP32: %2.</translation>
    </message>
    <message>
        <source>Failed to start upload process.
Send run.log file to the support.</source>
        <translation>Nie udało się rozpocząć wgrywania.
Wyślij plik run.log do pomocy technicznej.</translation>
    </message>
    <message>
        <source>run.log is in %1 (Ctrl+L opens it).</source>
        <translation>Plik run.log jest w folderze %1 (Ctrl+L otwiera ten folder).</translation>
    </message>
    <message>
        <source>Firmware has been uploaded successfully.</source>
        <translation>Oprogramowanie zostało pomyślnie wgrane.</translation>
    </message>
    <message>
        <source>%1 was written and verified.</source>
        <translation>Plik %1 został wgrany i sprawdzony.</translation>
    </message>
</context>
<context>
    <name>StationApp</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Instalator Zarirar: wgrywanie do wielu robotów</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Zarirar Installer: write many robots</source>
        <translation>Instalator Zarirar: wgrywanie do wielu robotów</translation>
    </message>
    <message>
        <source>&amp;Firmware for every robot:</source>
        <translation>&amp;Oprogramowanie dla każdego robota:</translation>
    </message>
    <message>
        <source>Firmware for every robot</source>
        <translation>Oprogramowanie dla każdego robota</translation>
    </message>
    <message>
        <source>Choose a file...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message>
        <source>Write all</source>
        <translation>Wgraj do wszystkich</translation>
    </message>
    <message>
        <source>Write the failed ones again</source>
        <translation>Ponów nieudane</translation>
    </message>
    <message>
        <source>Write each robot as soon as it is plugged in</source>
        <translation>Wgrywaj do każdego robota od razu po podłączeniu</translation>
    </message>
    <message>
        <source>&amp;At the same time:</source>
        <translation>&amp;Jednocześnie:</translation>
    </message>
    <message>
        <source>Robots written at the same time</source>
        <translation>Liczba robotów wgrywanych jednocześnie</translation>
    </message>
    <message>
        <source>Choose a firmware file</source>
        <translation>Wybierz plik z oprogramowaniem</translation>
    </message>
    <message>
        <source>Firmware (*.bin);;All files (*)</source>
        <translation>Oprogramowanie (*.bin);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The file %1 is not an ESP32 firmware image: %2.</source>
        <translation>Plik %1 nie jest oprogramowaniem dla ESP32: %2.</translation>
    </message>
    <message>
        <source>No robot is waiting to be written.</source>
        <translation>Żaden robot nie czeka na wgranie.</translation>
    </message>
    <message numerus="yes">
        <source>%n robots are being written. Closing stops them; they can be written again.</source>
        <translation>
            <numerusform>Trwa wgrywanie do %n robota. Zamknięcie przerwie wgrywanie, ale można je potem powtórzyć.</numerusform>
            <numerusform>Trwa wgrywanie do %n robotów. Zamknięcie przerwie wgrywanie, ale można je potem powtórzyć.</numerusform>
            <numerusform>Trwa wgrywanie do %n robotów. Zamknięcie przerwie wgrywanie, ale można je potem powtórzyć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to close the station?</source>
        <translation>Czy chcesz zamknąć stanowisko?</translation>
    </message>
    <message>
        <source>Robots are being written; the firmware changes when they are done.</source>
        <translation>Trwa wgrywanie do robotów; oprogramowanie zmieni się, gdy wgrywanie się skończy.</translation>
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
<context>
    <name>vtinst::firmwareImage</name>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>it is not a firmware file (it does not begin with the byte 0xE9)</source>
        <translation>to nie jest plik z oprogramowaniem (nie zaczyna się od bajtu 0xE9)</translation>
    </message>
    <message>
        <source>it is too large for the robot&apos;s firmware space (at most %1 bytes)</source>
        <translation>jest za duży na miejsce na oprogramowanie w robocie (najwyżej %1 bajtów)</translation>
    </message>
    <message>
        <source>the file is too short to be a firmware file</source>
        <translation>plik jest za krótki, żeby mógł zawierać oprogramowanie</translation>
    </message>
    <message>
        <source>the file is damaged (its header names %1 segments)</source>
        <translation>plik jest uszkodzony (nagłówek podaje liczbę segmentów: %1)</translation>
    </message>
    <message>
        <source>the file is damaged (its header has %1 as its SHA-256 flag)</source>
        <translation>plik jest uszkodzony (flaga SHA-256 w nagłówku ma wartość %1)</translation>
    </message>
    <message>
        <source>the file is incomplete (segment %1 is cut short)</source>
        <translation>plik jest niekompletny (segment %1 jest ucięty)</translation>
    </message>
    <message>
        <source>it is made for another kind of chip (chip id %1), not for the robot&apos;s ESP32</source>
        <translation>jest przeznaczony dla innego rodzaju chipu (ID chipu %1), a nie dla ESP32 w robocie</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends before its checksum)</source>
        <translation>plik jest niekompletny (kończy się przed sumą kontrolną)</translation>
    </message>
    <message>
        <source>the file is damaged (its checksum does not match)</source>
        <translation>plik jest uszkodzony (suma kontrolna się nie zgadza)</translation>
    </message>
    <message>
        <source>the file is incomplete (it ends inside its SHA-256)</source>
        <translation>plik jest niekompletny (kończy się w środku skrótu SHA-256)</translation>
    </message>
    <message>
        <source>the file is damaged (its SHA-256 does not match)</source>
        <translation>plik jest uszkodzony (skrót SHA-256 się nie zgadza)</translation>
    </message>
    <message>
        <source>the file name contains a NUL character</source>
        <translation>nazwa pliku zawiera znak NUL</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder or a device, not a file</source>
        <translation>to folder lub urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
</context>
</TS>
