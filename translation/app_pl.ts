<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Luneta biegunowa</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Ustawienie na biegun</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Automatyczna pozycja domowa</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Sterowanie aparatem</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Rozdzielczość strojenia</translation>
        </message>
        <message>
            <source>ppm</source>
            <translation>ppm</translation>
        </message>
        <message>
            <source>0.125x Sidereal</source>
            <translation>0,125× gwiazdowej</translation>
        </message>
        <message>
            <source>0.25x Sidereal</source>
            <translation>0,25× gwiazdowej</translation>
        </message>
        <message>
            <source>0.5x Sidereal</source>
            <translation>0,5× gwiazdowej</translation>
        </message>
        <message>
            <source>0.75x Sidereal</source>
            <translation>0,75× gwiazdowej</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Gwiazdowa</translation>
        </message>
        <message>
            <source>Auxiliary Encoder</source>
            <translation>Enkoder pomocniczy</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Prędkość guidingu RA/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Prędkość guidingu Dec/Wys</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Tryb przerzutu południkowego</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Nie (jednorazowo)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Wymuszony (jednorazowo)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Przerzut południkowy (trajektoria)</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Próg (stopnie)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Wprowadź liczbę całkowitą stopni od 0 do 90</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Obserwacja Słońca</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Kompensacja kalibracji</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Kompensacja prędkości (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Wprowadź liczbę całkowitą ppm od -9999 do 9999</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Wprowadź minuty łuku od -18000.0 do 18000.0</translation>
        </message>
        <message>
            <source>ID (arcmin)</source>
            <translation>ID (minuty łuku)</translation>
        </message>
        <message>
            <source>CH (arcmin)</source>
            <translation>CH (minuty łuku)</translation>
        </message>
        <message>
            <source>NP (arcmin)</source>
            <translation>NP (minuty łuku)</translation>
        </message>
        <message>
            <source>Mel (arcmin)</source>
            <translation>Mel (minuty łuku)</translation>
        </message>
        <message>
            <source>Maz (arcmin)</source>
            <translation>Maz (minuty łuku)</translation>
        </message>
        <message>
            <source>Tilt (arcmin)</source>
            <translation>Pochylenie (minuty łuku)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Rozpocznij kalibrację</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Kalibracja na 1 gwiazdę</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Kalibracja na najjaśniejszą gwiazdę</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Kalibracja północ-poziom</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Kalibracja na 2 gwiazdy</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Kalibracja na 3 gwiazdy</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Próbki synchronizacji</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Resetuj kalibrację</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Montaż</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Czy na pewno zresetować kalibrację?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Górny limit GoTo</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Dolny limit GoTo</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Filtr katalogu</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Włącz filtr katalogu, aby ukryć w katalogu obiekty poniżej dolnego limitu GoTo.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Przesunięcie Dec (stopnie)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Wprowadź przesunięcie Dec od -180 do 180 stopni</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Ustawianie pozycji domowej ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Automatyczna pozycja domowa nie jest obsługiwana</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
    </context>
    <context>
        <name>BacklashPage</name>
        <message>
            <source>R.A./Azimuth</source>
            <translation>RA/Azymut</translation>
        </message>
        <message>
            <source>Dec/Altitude</source>
            <translation>Dec/Wysokość</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Szukaj</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Brak obiektów</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>Ekspozycja grup zakończona</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Czasomierz</translation>
        </message>
        <message>
            <source>Bulb</source>
            <translation>Bulb</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Grupy ekspozycji</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Zdjęcia</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Ekspozycja</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Przerwa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Migawka Bulb</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Brak danych o kometach. Pobierz je przyciskiem Aktualizuj w menu katalogu (lejek u góry).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Brak obiektów</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Ręczne centrowanie</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cel</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Urządzenie</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Wycentruj</translation>
        </message>
    </context>
    <context>
        <name>ConnectSettingsPage</name>
        <message>
            <source>BLE</source>
            <extracomment>BLE is Bluetooth LE</extracomment>
            <translation>BLE</translation>
        </message>
        <message>
            <source>Serial</source>
            <translation>Szeregowe</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Liczba ponowień</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Limit czasu odczytu (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>Serwer uruchomiony</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>Nie udało się uruchomić serwera</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>Montaż nie jest połączony</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Ustawienia połączenia</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Połączenie z montażem</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>Montaż z trybem AZ/EQ</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Pytaj</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>Użyj EQ</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>Użyj AZ</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Połącz przy uruchomieniu aplikacji</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulator</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Sieć</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Znajdź urządzenia</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Stały adres IP</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Port szeregowy</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Maks. prędkość (baud)</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Połączenie z tą aplikacją</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Port protokołu Mirazon App (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Port protokołu Mirazon Communication Protocol (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Port protokołu Stellarium (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Nie znaleziono portów szeregowych</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Kopiuj do schowka</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wyczyść</translation>
        </message>
    </context>
    <context>
        <name>DeepSkyMenu</name>
        <message>
            <source>Catalog</source>
            <translation>Katalog</translation>
        </message>
        <message>
            <source>Messier</source>
            <translation>Messier</translation>
        </message>
        <message>
            <source>Caldwell</source>
            <translation>Caldwell</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numer</translation>
        </message>
        <message>
            <source>Enter a catalog number from 1 to 10000</source>
            <translation>Wprowadź numer katalogowy od 1 do 10000</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Brak obiektu o tym numerze</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Naprowadź</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Więcej ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Nazwane obiekty głębokiego nieba</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>GoTo dla tego obiektu nie jest teraz dozwolone: jest poza limitami wysokości lub zbyt blisko Słońca.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Informacje o kompensacji prędkości (±ppm)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Odczytaj</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms do ustabilizowania prowadzenia</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Test punktów trajektorii</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>Test prowadzenia AZ</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Prędkość wysyłania punktów</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Kąty z większą precyzją</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>Algorytm PAE</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Bez PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Zapisuj zdjęcia z aparatu</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Dziennik debugowania</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Brak informacji o kompensacji prędkości: połącz się ze sterownikiem silników montażu</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Brak informacji o kompensacji prędkości: emulowany montaż nie ma sterownika silników</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Grupa ekspozycji</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Włączone</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Zdjęcia</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Wprowadź liczbę zdjęć od 1 do 999999</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Ekspozycja (s)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Wprowadź czas ekspozycji w sekundach, od 1 do 999999</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Przerwa między zdjęciami (s)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Wprowadź przerwę w sekundach, od 1 do 999999</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Montaż</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>Dane hibernacji zapisane. Możesz teraz wyłączyć montaż. Jeśli zamiast tego poruszysz montażem, dane hibernacji zostaną usunięte.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Dane hibernacji zapisane</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Brak danych hibernacji</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>W bieżącej pozycji</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>W pozycji domowej</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>Hibernacja zapisuje stan montażu w aplikacji, zanim wyłączysz montaż.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Przed hibernacją możesz opcjonalnie przestawić montaż do pozycji domowej.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nie można odczytać pozycji montażu</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>Orientacja teleskopu</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Orientacja urządzenia</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azymut/Wysokość</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dec</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Obiekty w pobliżu</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Odśwież</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Dalej</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Lokalizacja zaktualizowana</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Wprowadź jasność od -99.0 do 99.0 mag</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Filtr jasności</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Najsłabsza gwiazda</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Najsłabszy inny obiekt</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Kalibracja</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Gwiazdy</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Głębokie niebo</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Narzędzia</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Obiekty użytkownika</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Wysokość poza limitami</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Zbyt blisko Słońca</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Naprowadź</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Wyceluj i prowadź</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Udostępnianie modelu pozycjonowania</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Udostępniaj mój model pozycjonowania</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Moja kalibracja</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Kalibracja domyślna</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Port zdalny</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Model pozycjonowania z innego urządzenia</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Wczytaj</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Udostępnianie modelu pozycjonowania</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Wczytać model pozycjonowania z innego urządzenia i nadpisać dane lokalne?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Półkula północna</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Półkula południowa</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Zegar biegunowy</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Podświetlenie lunety biegunowej</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Nie znaleziono urządzenia</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Gwiazdy</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Inne</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Sortuj według</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Jasność</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filtr</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Wysokość</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Pobieranie katalogu</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Ostatnia aktualizacja</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualizuj</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Źródło: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Naprowadź</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Znaleziono dane hibernacji. Przywrócić stan montażu?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Wyczyść dane</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Przywróć</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Tryb montażu</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Tryb azymutalny</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Tryb paralaktyczny</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Niebezpieczeństwo</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Nigdy nie patrz przez teleskop bezpośrednio na Słońce. Grozi to trwałym uszkodzeniem wzroku. Do obserwacji Słońca używaj odpowiedniego filtra słonecznego, pewnie zamocowanego z przodu teleskopu. Podczas obserwacji Słońca załóż osłonę na szukacz lub go zdejmij, aby uchronić się przed przypadkowym spojrzeniem w słońce. Nigdy nie używaj filtra słonecznego zakładanego na okular i nigdy nie rzutuj teleskopem światła słonecznego na inną powierzchnię: ciepło gromadzące się wewnątrz uszkodzi elementy optyczne teleskopu.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Potwierdzić zezwolenie na obserwację Słońca?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Wprowadź sumę jako liczbę całkowitą</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Potwierdź</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>Nauka PPEC</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Obsługiwane</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Nieobsługiwane</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Wymagany czas nauki</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
    </context>
    <context>
        <name>SettingsMenu</name>
        <message>
            <source>User Interface</source>
            <translation>Interfejs użytkownika</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Ustawienia połączenia</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Lokalizacja</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Limit wysokości</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Luz</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Układ Słoneczny</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Nazwane gwiazdy</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Gwiazdy podwójne</translation>
        </message>
        <message>
            <source>Comet</source>
            <translation>Komety</translation>
        </message>
    </context>
    <context>
        <name>SunWarningBanner</name>
        <message>
            <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
            <translation>Aby uniknąć uszkodzenia wzroku, patrz na Słońce wyłącznie przez certyfikowany teleskop słoneczny.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Minimalna jakość</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Próbki</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Dalej</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Brak próbek</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Wprowadź liczbę dziesiętną, na przykład 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>Parametr prowadzenia AZ</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>Oś 1</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>Oś 2</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>Wygenerowana trajektoria przesuwa się w kącie godzinnym od początkowego do końcowego kąta godzinnego i nie zmienia deklinacji.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Bezwzgl. prędkość kąta godz. (°/s)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Odstęp między punktami (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>Początkowy kąt godz. (°)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>Końcowy kąt godz. (°)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Utwórz testowe punkty trajektorii i prowadź.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Wprowadź prędkość powyżej 0, do 1000 stopni na sekundę</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Wprowadź całkowitą liczbę milisekund, od 1</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Wprowadź kąt godzinny od -180 do 180 stopni</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Głębokie niebo</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Planety</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Gwiazdy podwójne</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Bez prowadzenia</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Gwiazdowe</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Księżycowe</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Słoneczne</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Wyceluj i prowadź</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>Odtwarzanie PPEC</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>Odtwarzanie potrzebuje do %1 minut, aby się ustabilizować</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Naprowadź</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Oczekiwanie</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Prowadzenie</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Ostrzeżenie: ręczny tryb przerzutu EQ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: wprowadź pełne jednostki od %2 do %3, minuty od 0 do 59 i sekundy poniżej 60</translation>
        </message>
    </context>
    <context>
        <name>UI_MainHeader</name>
        <message>
            <source>Connect</source>
            <translation>Połącz</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Tryb azymutalny</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Tryb paralaktyczny</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Wprowadź liczbę od %1 do %2</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Wprowadź liczbę całkowitą od %1 do %2</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Proszę czekać</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zamknij</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Wył.</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Wł.</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatycznie</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Tryb nocny</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Odstęp u dołu</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Wibracje</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Nie wygaszaj ekranu</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Wprowadź nazwę, pod którą obiekt zostanie zapisany</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RA</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Oś1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Oś2</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nie można odczytać pozycji montażu</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>Wysokość poza limitami</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Nazwa obiektu</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Bieżący obiekt</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Naprowadź</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>RA: wprowadź godziny od 0 do 24, minuty od 0 do 59 i sekundy poniżej 60</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Dec: wprowadź stopnie od -180 do 180, minuty od 0 do 59 i sekundy poniżej 60</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Oś1: wprowadź stopnie od -540 do 540, minuty od 0 do 59 i sekundy poniżej 60</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Oś2: wprowadź stopnie od -540 do 540, minuty od 0 do 59 i sekundy poniżej 60</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Obiekty</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Wczytaj</translation>
        </message>
    </context>
    <context>
        <name>UserObjectsMenu</name>
        <message>
            <source>Celestial Objects</source>
            <translation>Obiekty niebieskie</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Obiekty ziemskie</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Informacje</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Prowadzenie</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>Najlepsze tej nocy</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Hibernacja</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Udostępnianie modelu</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Zaawansowane</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Otwieranie strony w zewnętrznej aplikacji...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Wskaż i naprowadź</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Identyfikuj</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Otwarta</translation>
        </message>
        <message>
            <source>WPA PSK</source>
            <translation>WPA PSK</translation>
        </message>
        <message>
            <source>WPA2 PSK</source>
            <translation>WPA2 PSK</translation>
        </message>
        <message>
            <source>WPA/WPA2 PSK</source>
            <translation>WPA/WPA2 PSK</translation>
        </message>
        <message>
            <source>Access Point</source>
            <translation>Punkt dostępu</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Klient</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Połączono przez sieć %1</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Sieć Wi-Fi</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Zastosuj</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Zmień punkt dostępu</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Tryb punktu dostępu</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Włączone</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Wyłączone</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Odczytaj domyślne ustawienia AP</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Zabezpieczenia</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Hasło</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanał</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Zmień klienta</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Tryb klienta</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Niedostępne)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>W SSID i haśle rozróżniane są wielkie i małe litery</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>Użyj DHCP</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Stały adres IP</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Odczytaj ustawienia</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Ustawienia zapisane</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>Nie udało się zapisać ustawień</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Zapisano pośrednie ustawienie Wi-Fi.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Połącz ponownie Wi-Fi z siecią %1.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Dalej</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>odczyt trybu</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>odczyt punktu dostępu</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>odczyt klienta</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>zapis trybu</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>zapis punktu dostępu</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>zapis sieci klienta</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>zapis adresu klienta</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>Moduł Wi-Fi nie dał użytecznej odpowiedzi (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>Moduł Wi-Fi nie odpowiedział (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Gotowe</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>Ekspozycja musi być całkowitą liczbą sekund, co najmniej 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>Przerwa musi być całkowitą liczbą sekund, co najmniej 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>Co najmniej 1 zdjęcie</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Gwiazda</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Obiekt głębokiego nieba</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Układ Słoneczny</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Jasność</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RA</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Oś1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Oś2</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Bieżący obiekt</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 nie jest liczbą</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Synchronizacja odrzucona: pozycja nie jest liczbą</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Prowadzenie odrzucone: pozycja celu nie jest liczbą</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Prowadzenie odrzucone: cel jest zbyt blisko Słońca</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Prowadzenie odrzucone: cel jest poza limitami wysokości</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo odrzucone: pozycja celu nie jest liczbą</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Ruch odrzucony: prędkość nie jest liczbą</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Pozycja parkowania</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Parkowanie odrzucone: pozycja parkowania nie jest liczbą</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Dane hibernacji usunięte</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>Montaż nie odpowiada i został rozłączony. Może nadal prowadzić, poruszać się lub kończyć naprowadzanie według ostatniego polecenia: połącz ponownie, aby nim sterować.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>Montaż uruchomił się ponownie i utracił swoją pozycję: połącz ponownie. Prowadzenie i naprowadzanie zostały zatrzymane.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>Montaż nie potwierdził zatrzymania przy rozłączaniu: może nadal się poruszać. Sprawdź teleskop i wyłącz montaż, jeśli się porusza.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>Druga oś poruszała się podczas łączenia montażu i została zatrzymana.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>Pierwsza oś poruszała się podczas łączenia montażu i została zatrzymana.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>Montaż poruszał się podczas łączenia i został zatrzymany.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Automatyczna pozycja domowa odrzucona: przesunięcie nie jest liczbą</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Trajektoria odrzucona: nie można jej śledzić</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Trajektoria odrzucona: punkt nie jest liczbą</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Trajektoria odrzucona: punkt jest zbyt blisko Słońca</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>Automatyczna kalibracja nie jest dostępna</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo odrzucone: cel jest zbyt blisko Słońca</translation>
        </message>
        <message>
            <source>EQ</source>
            <translation>EQ</translation>
        </message>
        <message>
            <source>AZ</source>
            <translation>AZ</translation>
        </message>
        <message>
            <source>Start {0} auto align. {1} points</source>
            <translation>Start automatycznej kalibracji {0}. Punkty: {1}</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>W przybliżonej pozycji początkowej {0}. Prowadzenie...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>Odczyt czujnika {0}...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Nie udało się odczytać czujnika {0}</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>Czujnik {0} na {1} stopniach. Ruch o {2} stopni...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>Pominięto {0}, bo jest blisko bieguna. ({1} stopni)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Cel w {0}. Naprowadzanie...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>Oczekiwanie {0} ms na ustabilizowanie prowadzenia...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Cel ze Stellarium</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Wczytano dane kalibracji i lokalizację</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Błąd komunikacji</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Łączenie</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Połączono</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Nie można połączyć</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Rozłączanie</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Rozłączono</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>Nie można wykryć trybu montażu</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Rozłącz</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Połącz</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>Model pozycjonowania nie pasuje do montażu</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Wczytano model pozycjonowania</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Jakość</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Współrzędne</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azymut/Wysokość</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>Kąt godz./Dec</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dec</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Osie</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Gwiazda Polarna</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Pozycja na tarczy</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Kąt godzinny</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Czas</translation>
        </message>
        <message>
            <source>LMST</source>
            <translation>LMST</translation>
        </message>
        <message>
            <source>GMST</source>
            <translation>GMST</translation>
        </message>
        <message>
            <source>Local Time</source>
            <translation>Czas lokalny</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Czas Greenwich</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Kalibracja</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>CH</source>
            <translation>CH</translation>
        </message>
        <message>
            <source>NP</source>
            <translation>NP</translation>
        </message>
        <message>
            <source>Mel</source>
            <translation>Mel</translation>
        </message>
        <message>
            <source>Maz</source>
            <translation>Maz</translation>
        </message>
        <message>
            <source>Tilt</source>
            <translation>Pochylenie</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Wersja</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Aplikacja</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Sterownik silników</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Podstawowe informacje</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>RA/Dec (bieżąca epoka)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>RA/Dec (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>Kąt godz./Dec (pozorne)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azymut/Wysokość (pozorne)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Widoczność</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Czas wschodu</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Czas górowania</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Czas zachodu</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Zawsze nad horyzontem</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Zawsze pod horyzontem</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Zbyt blisko Słońca</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Wysokość poza limitami</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Orientacja urządzenia</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Brak zmierzonych Mel i Maz. Wykonaj kalibrację na 2 lub 3 gwiazdy.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Błąd: nie można odczytać współrzędnych osi</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>Ustawienie na biegun zakończone</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Nie udało się zaktualizować danych kalibracji</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Kalibracja nie powiodła się: nie można odczytać pozycji montażu</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Kalibracja nie powiodła się: gwiazda jest zbyt blisko bieguna</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Kalibracja nie powiodła się: gwiazdy są zbyt blisko siebie</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Kalibracja nie powiodła się: gwiazdy są niemal naprzeciw siebie</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Kalibracja nie powiodła się: te gwiazdy nie wyznaczają modelu pozycjonowania. Wybierz inne gwiazdy</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Kalibracja nie powiodła się: na podstawie tych gwiazd nie można wyznaczyć błędu kolimacji. Wybierz gwiazdy o innych deklinacjach</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Kalibracja nie powiodła się: odczyty nie pasują do tych gwiazd. Sprawdź, czy każda gwiazda była wycentrowana</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Kalibracja na 2 gwiazdy</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Kalibracja na 3 gwiazdy</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Kalibracja na najjaśniejszą gwiazdę</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Kalibracja północ-poziom</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Kalibracja na 1 gwiazdę</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Wybierz 1. gwiazdę</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Wybierz 2. gwiazdę</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Wybierz 3. gwiazdę</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Wypoziomuj teleskop i skieruj go na północ.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Wyreguluj %s montażu, aby gwiazda znalazła się w środku okularu</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>azymut</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>szerokość</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Wybierz gwiazdę do ustawienia na biegun</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>Montaż nie odpowiada</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Synchronizacja odrzucona: zbyt blisko bieguna, by skorygować celowanie</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Synchronizacja odrzucona: nie ma jeszcze modelu celowania</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Synchronizacja odrzucona: próbki nie pasują do jednego modelu celowania</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Nie śledzono: żaden punkt nie był osiągalny na czas</translation>
        </message>
    </context>
</TS>
