<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Polarni tražilac</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Polarno poravnanje</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Automatski početni položaj</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Upravljanje kamerom</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Razlučivost podešavanja</translation>
        </message>
        <message>
            <source>ppm</source>
            <translation>ppm</translation>
        </message>
        <message>
            <source>0.125x Sidereal</source>
            <translation>0,125× siderička</translation>
        </message>
        <message>
            <source>0.25x Sidereal</source>
            <translation>0,25× siderička</translation>
        </message>
        <message>
            <source>0.5x Sidereal</source>
            <translation>0,5× siderička</translation>
        </message>
        <message>
            <source>0.75x Sidereal</source>
            <translation>0,75× siderička</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Siderička</translation>
        </message>
        <message>
            <source>Auxiliary Encoder</source>
            <translation>Pomoćni enkoder</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Brzina vođenja RA/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Brzina vođenja Dek/Vis</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Način prebacivanja</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatski</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Ne (jednom)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Prisilno (jednom)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Prebacivanje meridijana (putanja)</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Prag (stupnjevi)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Unesite cijeli broj stupnjeva od 0 do 90</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Promatranje Sunca</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Kompenzacija poravnanja</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Kompenzacija brzine (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Unesite cijeli broj ppm od -9999 do 9999</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Unesite lučne minute od -18000.0 do 18000.0</translation>
        </message>
        <message>
            <source>ID (arcmin)</source>
            <translation>ID (lučne minute)</translation>
        </message>
        <message>
            <source>CH (arcmin)</source>
            <translation>CH (lučne minute)</translation>
        </message>
        <message>
            <source>NP (arcmin)</source>
            <translation>NP (lučne minute)</translation>
        </message>
        <message>
            <source>Mel (arcmin)</source>
            <translation>Mel (lučne minute)</translation>
        </message>
        <message>
            <source>Maz (arcmin)</source>
            <translation>Maz (lučne minute)</translation>
        </message>
        <message>
            <source>Tilt (arcmin)</source>
            <translation>Nagib (lučne minute)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Započni poravnanje</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Poravnanje na 1 zvijezdu</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Poravnanje na najsjajniju zvijezdu</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Poravnanje sjever-vodoravno</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Poravnanje na 2 zvijezde</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Poravnanje na 3 zvijezde</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Uzorci sinkronizacije</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Poništi poravnanje</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Montaža</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Jeste li sigurni da želite poništiti poravnanje?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Gornja granica za GoTo</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Donja granica za GoTo</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Filtar kataloga</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Uključite filtar kataloga kako biste iz kataloga uklonili objekte ispod donje granice za GoTo.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Pomak Dek (stupnjevi)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Unesite pomak deklinacije od -180 do 180 stupnjeva</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Automatski početni položaj u tijeku ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Automatski početni položaj nije podržan</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zaustavi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Pokreni</translation>
        </message>
    </context>
    <context>
        <name>BacklashPage</name>
        <message>
            <source>R.A./Azimuth</source>
            <translation>RA/Azimut</translation>
        </message>
        <message>
            <source>Dec/Altitude</source>
            <translation>Dek/Visina</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Traži</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nema objekata</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>Ekspozicije grupa završene</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Mjerač vremena</translation>
        </message>
        <message>
            <source>Bulb</source>
            <translation>Bulb</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zaustavi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Pokreni</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Grupe ekspozicija</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotovo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Uredi</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotografije</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Ekspozicija</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauza</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Izbriši</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Bulb zatvarač</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Nema podataka o kometima. Preuzmite ih naredbom Ažuriraj u izborniku kataloga (lijevak gore).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nema objekata</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Ručno centriranje</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cilj</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Uređaj</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centriraj</translation>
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
            <translation>Serijski</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Broj ponovnih slanja</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Vrijeme čekanja čitanja (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>Poslužitelj pokrenut</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>Pokretanje poslužitelja nije uspjelo</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>Montaža nije povezana</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Postavke veze</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Veza s montažom</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>Montaža s AZ/EQ načinom rada</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Pitaj</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>Koristi EQ</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>Koristi AZ</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Poveži pri pokretanju aplikacije</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulator</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Mreža</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Pronađi uređaje</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Fiksna IP adresa</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Serijski priključak</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Najveća brzina (baud)</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Veza s ovom aplikacijom</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Priključak protokola Mirazon App (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Priključak protokola Mirazon Communication Protocol (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Priključak protokola Stellarium (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Nisu pronađeni serijski priključci</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Kopiraj u međuspremnik</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Očisti</translation>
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
            <translation>Broj</translation>
        </message>
        <message>
            <source>Enter a catalog number from 1 to 10000</source>
            <translation>Unesite kataloški broj od 1 do 10000</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Nema objekta s tim brojem</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Idi na</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Više ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Imenovani objekti dubokog neba</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>GoTo za ovaj objekt trenutačno nije dopušten: izvan je granica visine ili preblizu Suncu.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Podaci o kompenzaciji brzine (±ppm)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Pročitaj</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms do stabilnog praćenja</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Test točaka putanje</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>Test AZ praćenja</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Brzina slanja točaka putanje</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Kutovi s većom preciznošću</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>PAE algoritam</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Bez PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Spremi fotografije s kamere</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Debug dnevnik</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Nema podataka o kompenzaciji brzine: povežite se s upravljačem motora montaže</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Nema podataka o kompenzaciji brzine: emulirana montaža nema upravljač motora</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Grupa ekspozicija</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spremi</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Uključeno</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotografije</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Unesite broj fotografija od 1 do 999999</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Ekspozicija (s)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Unesite ekspoziciju u sekundama, od 1 do 999999</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Pauza između fotografija (s)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Unesite pauzu u sekundama, od 1 do 999999</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Montaža</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>Podaci hibernacije spremljeni. Sada možete isključiti montažu. Ako umjesto toga pomaknete montažu, podaci hibernacije bit će uklonjeni.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Podaci hibernacije spremljeni</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Nema podataka hibernacije</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>Na trenutačnom položaju</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>Na početnom položaju</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>Hibernacija sprema stanje montaže u aplikaciju prije nego što isključite montažu.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Prije hibernacije po želji možete pomaknuti montažu u početni položaj.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nije moguće pročitati položaj montaže</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>Usmjerenje teleskopa</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Usmjerenje uređaja</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Visina</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dek</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Objekti u blizini</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Osvježi</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Dalje</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Lokacija ažurirana</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Unesite magnitudu od -99.0 do 99.0</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Filtar magnitude</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Najslabija zvijezda</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Najslabiji ostali objekt</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Poravnanje</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Zvijezde</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Duboko nebo</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Alati</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Korisnički objekti</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Postavke</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Visina izvan granica</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Preblizu Suncu</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Idi na</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Usmjeri i prati</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Dijeljenje modela usmjeravanja</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Dijeli moj model usmjeravanja</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Moje poravnanje</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Zadano poravnanje</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Udaljeni priključak</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Model usmjeravanja s drugog uređaja</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Učitaj</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Dijeljenje modela usmjeravanja</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Učitati model usmjeravanja s drugog uređaja i prebrisati lokalne podatke?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Sjeverna polutka</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Južna polutka</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Polarni sat</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Osvjetljenje polarnog tražila</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Isključeno</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Nije pronađen nijedan uređaj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Odustani</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Isključeno</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Zvijezde</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Ostalo</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Poredaj po</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnituda</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naziv</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filtar</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Visina</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Preuzimanje kataloga</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Zadnje ažuriranje</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Ažuriraj</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Izvor: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Idi na</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Odustani</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Postoje podaci hibernacije. Vratiti stanje na montažu?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Obriši podatke</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Vrati</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Način rada montaže</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Azimutalni način rada</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Ekvatorijalni način rada</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Opasnost</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Nikada ne gledajte teleskopom izravno u Sunce. To uzrokuje trajno oštećenje vida. Za promatranje Sunca koristite odgovarajući Sunčev filtar čvrsto pričvršćen na prednji dio teleskopa. Pri promatranju Sunca stavite poklopac na tražilo ili ga skinite kako biste se zaštitili od slučajnog izlaganja. Nikada ne koristite Sunčev filtar koji se stavlja na okular i nikada ne koristite teleskop za projiciranje sunčeve svjetlosti na drugu površinu: toplina koja se nakupi u unutrašnjosti oštetit će optičke elemente teleskopa.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Potvrđujete li da dopuštate promatranje Sunca?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Unesite zbroj kao cijeli broj</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Potvrdi</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Odustani</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>PPEC učenje</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Podržano</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Nije podržano</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Potrebno vrijeme učenja</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zaustavi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Pokreni</translation>
        </message>
    </context>
    <context>
        <name>SettingsMenu</name>
        <message>
            <source>User Interface</source>
            <translation>Korisničko sučelje</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Postavke veze</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Lokacija</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Granica visine</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Zazor</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Napredno</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Sunčev sustav</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Imenovane zvijezde</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Dvojne zvijezde</translation>
        </message>
        <message>
            <source>Comet</source>
            <translation>Kometi</translation>
        </message>
    </context>
    <context>
        <name>SunWarningBanner</name>
        <message>
            <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
            <translation>Kako biste izbjegli ozljedu oka, Sunce promatrajte samo certificiranim solarnim teleskopom.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Najmanja kvaliteta</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Uzorci</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Dalje</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Izbriši</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Nema uzoraka</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Unesite decimalni broj, na primjer 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>Parametar AZ praćenja</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>Os 1</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>Os 2</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>Generirana putanja kreće se po satnom kutu od početnog do završnog satnog kuta i ne mijenja deklinaciju.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Aps. brzina satnog kuta (°/s)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Razmak točaka (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>Početni satni kut (°)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>Završni satni kut (°)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Pokreni</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Izradi probne točke putanje i prati ih.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Unesite brzinu veću od 0, najviše 1000 stupnjeva u sekundi</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Unesite cijeli broj milisekundi, najmanje 1</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Unesite satni kut od -180 do 180 stupnjeva</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Duboko nebo</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Planeti</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Dvojne zvijezde</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Bez praćenja</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sideričko</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Mjesečevo</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Sunčevo</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Usmjeri i prati</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>PPEC reprodukcija</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>Reprodukciji treba do %1 minuta da se stabilizira</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Idi na</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Čekanje</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Praćenje</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Upozorenje: ručni EQ način prebacivanja</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zatvori</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: unesite cijele jedinice od %2 do %3, minute od 0 do 59 i sekunde manje od 60</translation>
        </message>
    </context>
    <context>
        <name>UI_MainHeader</name>
        <message>
            <source>Connect</source>
            <translation>Poveži</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Azimutalni način rada</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Ekvatorijalni način rada</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Unesite broj od %1 do %2</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Unesite cijeli broj od %1 do %2</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Pričekajte</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Zatvori</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Isključeno</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Uključeno</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatski</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Jezik</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Noćni način rada</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Razmak u podnožju</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibracija</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Zaslon uvijek uključen</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Unesite naziv pod kojim će se objekt spremiti</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RA</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dek</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Os1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Os2</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nije moguće pročitati položaj montaže</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>Visina izvan granica</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Naziv objekta</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Trenutačni objekt</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Idi na</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>RA: unesite sate od 0 do 24, minute od 0 do 59 i sekunde manje od 60</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Dek: unesite stupnjeve od -180 do 180, minute od 0 do 59 i sekunde manje od 60</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Os1: unesite stupnjeve od -540 do 540, minute od 0 do 59 i sekunde manje od 60</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Os2: unesite stupnjeve od -540 do 540, minute od 0 do 59 i sekunde manje od 60</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objekti</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Spremi</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gotovo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Uredi</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Izbriši</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Učitaj</translation>
        </message>
    </context>
    <context>
        <name>UserObjectsMenu</name>
        <message>
            <source>Celestial Objects</source>
            <translation>Nebeski objekti</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Zemaljski objekti</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Informacije</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Praćenje</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>Najbolje večeras</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Hibernacija</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Dijeljenje modela</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Napredno</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoć</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Otvaranje stranice u vanjskoj aplikaciji...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Usmjeri i idi</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Prepoznaj</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Otvorena</translation>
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
            <translation>Pristupna točka</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Klijent</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Povezano preko mreže %1</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Wi-Fi mreža</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Primijeni</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Promijeni pristupnu točku</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Način pristupne točke</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Uključeno</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Isključeno</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Pročitaj zadane postavke AP-a</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sigurnost</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Lozinka</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanal</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Promijeni klijenta</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Način klijenta</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Nedostupno)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>SSID i lozinka razlikuju velika i mala slova</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>Koristi DHCP</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Fiksna IP adresa</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Pročitaj postavke</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Postavke zapisane</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>Zapisivanje postavki nije uspjelo</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Privremena Wi-Fi postavka zapisana.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Ponovno povežite Wi-Fi s mrežom %1.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Dalje</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>čitanje načina rada</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>čitanje pristupne točke</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>čitanje klijenta</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>zapisivanje načina rada</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>zapisivanje pristupne točke</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>zapisivanje mreže klijenta</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>zapisivanje adrese klijenta</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>Wi-Fi modul nije dao upotrebljiv odgovor (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>Wi-Fi modul nije odgovorio (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Gotovo</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>Ekspozicija mora biti cijeli broj sekundi, najmanje 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>Pauza mora biti cijeli broj sekundi, najmanje 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>Najmanje 1 fotografija</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Zvijezda</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Objekt dubokog neba</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Sunčev sustav</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnituda</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RA</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dek</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Os1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Os2</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Trenutačni objekt</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 nije broj</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Sinkronizacija odbijena: položaj nije broj</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Praćenje odbijeno: položaj cilja nije broj</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Praćenje odbijeno: cilj je preblizu Suncu</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Praćenje odbijeno: cilj je izvan granica visine</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo odbijen: položaj cilja nije broj</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Pomicanje odbijeno: brzina nije broj</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Položaj parkiranja</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Parkiranje odbijeno: položaj parkiranja nije broj</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Podaci hibernacije uklonjeni</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>Montaža ne odgovara i veza je prekinuta. Možda i dalje prati, pomiče se ili dovršava Idi na prema posljednjoj naredbi: ponovno se povežite da biste njome upravljali.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>Montaža se ponovno pokrenula i izgubila položaj: ponovno se povežite. Praćenje i svako Idi na u tijeku su zaustavljeni.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>Montaža pri odspajanju nije potvrdila da se zaustavila: možda se još kreće. Provjerite teleskop i isključite montažu ako se kreće.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>Druga os se kretala pri povezivanju montaže i zaustavljena je.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>Prva os se kretala pri povezivanju montaže i zaustavljena je.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>Montaža se kretala pri povezivanju i zaustavljena je.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Automatski početni položaj odbijen: pomak nije broj</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Putanja odbijena: ne može se pratiti</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Putanja odbijena: jedna točka nije broj</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Putanja odbijena: jedna točka je preblizu Suncu</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>Automatsko poravnanje nije dostupno</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo odbijen: cilj je preblizu Suncu</translation>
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
            <translation>Početak automatskog {0} poravnanja. Točaka: {1}</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>Na približnom početnom položaju {0}. Praćenje...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>Čitanje senzora {0}...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Čitanje senzora {0} nije uspjelo</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>Senzor {0} na {1} stupnjeva. Pomicanje za {2} stupnjeva...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>Preskače se {0} jer je blizu pola. ({1} stupnjeva)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Cilj na {0}. Pomicanje...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>Čekanje {0} ms dok se praćenje ne stabilizira...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Stellarium cilj</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Podaci poravnanja i lokacija učitani</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Pogreška u komunikaciji</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Povezivanje</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Povezano</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Povezivanje nije moguće</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Prekidanje veze</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Veza prekinuta</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>Nije moguće utvrditi način rada montaže</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Prekini vezu</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Poveži</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>Model usmjeravanja ne odgovara montaži</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Model usmjeravanja učitan</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kvaliteta</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Koordinate</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Visina</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>Satni kut/Dek</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dek</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Osi</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Sjevernjača</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Položaj na satu</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Satni kut</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Vrijeme</translation>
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
            <translation>Lokalno vrijeme</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Greenwichko vrijeme</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Poravnanje</translation>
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
            <translation>Nagib</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Verzija</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Aplikacija</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Upravljačka ploča motora</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Osnovni podaci</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naziv</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>RA/Dek (trenutačno)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>RA/Dek (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>Satni kut/Dek (prividno)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azimut/Visina (prividno)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Vidljivost</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Izlaz</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Prolaz meridijanom</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Zalaz</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Uvijek iznad obzora</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Uvijek ispod obzora</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Preblizu Suncu</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Visina izvan granica</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Orijentacija uređaja</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Mel i Maz nisu izmjereni. Provedite poravnanje na 2 ili 3 zvijezde.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Pogreška: nije moguće pročitati koordinate osi</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>Polarno poravnanje završeno</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Ažuriranje podataka poravnanja nije uspjelo</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Poravnanje nije uspjelo: položaj montaže nije moguće očitati</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Poravnanje nije uspjelo: zvijezda je preblizu polu</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Poravnanje nije uspjelo: zvijezde su preblizu jedna drugoj</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Poravnanje nije uspjelo: zvijezde su gotovo nasuprot jedna drugoj</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Poravnanje nije uspjelo: ove zvijezde ne određuju model usmjeravanja. Odaberite druge zvijezde</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Poravnanje nije uspjelo: s ovim zvijezdama ne može se odrediti pogreška kolimacije. Odaberite zvijezde na drugim deklinacijama</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Poravnanje nije uspjelo: očitanja ne odgovaraju ovim zvijezdama. Provjerite je li svaka zvijezda bila centrirana</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Poravnanje na 2 zvijezde</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Poravnanje na 3 zvijezde</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Poravnanje na najsjajniju zvijezdu</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Poravnanje sjever-vodoravno</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Poravnanje na 1 zvijezdu</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Odaberite 1. zvijezdu</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Odaberite 2. zvijezdu</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Odaberite 3. zvijezdu</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Postavite teleskop vodoravno i usmjerite ga prema sjeveru.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Podesite %s montaže tako da zvijezda dođe u središte okulara</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>azimut</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>širinu</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Odaberite zvijezdu za polarno poravnanje</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>Montaža ne odgovara</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Sinkronizacija odbijena: preblizu polu za ispravak usmjeravanja</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Sinkronizacija odbijena: još nema modela usmjeravanja</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Sinkronizacija odbijena: uzorci ne odgovaraju jednom modelu usmjeravanja</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Nije praćena: nijedna točka nije se mogla dosegnuti na vrijeme</translation>
        </message>
    </context>
</TS>
