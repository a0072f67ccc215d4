<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Lunetă polară</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Aliniere polară</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Poziție inițială automată</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Control cameră foto</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Rezoluție de reglaj</translation>
        </message>
        <message>
            <source>ppm</source>
            <translation>ppm</translation>
        </message>
        <message>
            <source>0.125x Sidereal</source>
            <translation>0,125× sideral</translation>
        </message>
        <message>
            <source>0.25x Sidereal</source>
            <translation>0,25× sideral</translation>
        </message>
        <message>
            <source>0.5x Sidereal</source>
            <translation>0,5× sideral</translation>
        </message>
        <message>
            <source>0.75x Sidereal</source>
            <translation>0,75× sideral</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sideral</translation>
        </message>
        <message>
            <source>Auxiliary Encoder</source>
            <translation>Encoder auxiliar</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Viteză de ghidare AR/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Viteză de ghidare Dec/Alt</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Mod de întoarcere</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automat</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Nu (o dată)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Forțat (o dată)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Întoarcere la meridian (traiectorie)</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Prag (grade)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Introduceți un număr întreg de grade între 0 și 90</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Observarea Soarelui</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Compensare aliniere</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Compensare viteză (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Introduceți un număr întreg de ppm între -9999 și 9999</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Introduceți minute de arc între -18000.0 și 18000.0</translation>
        </message>
        <message>
            <source>ID (arcmin)</source>
            <translation>ID (arcmin)</translation>
        </message>
        <message>
            <source>CH (arcmin)</source>
            <translation>CH (arcmin)</translation>
        </message>
        <message>
            <source>NP (arcmin)</source>
            <translation>NP (arcmin)</translation>
        </message>
        <message>
            <source>Mel (arcmin)</source>
            <translation>Mel (arcmin)</translation>
        </message>
        <message>
            <source>Maz (arcmin)</source>
            <translation>Maz (arcmin)</translation>
        </message>
        <message>
            <source>Tilt (arcmin)</source>
            <translation>Înclinare (arcmin)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Începe alinierea</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Aliniere cu 1 stea</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Aliniere pe cea mai strălucitoare stea</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Aliniere Nord-Nivel</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Aliniere cu 2 stele</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Aliniere cu 3 stele</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Puncte de sincronizare</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Resetare aliniere</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Montură</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Sigur doriți să resetați alinierea?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Limita superioară GoTo</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Limita inferioară GoTo</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Filtru catalog</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Activați filtrul de catalog pentru a elimina din catalog obiectele aflate sub limita inferioară GoTo.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Decalaj Dec (grade)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Introduceți un decalaj Dec între -180 și 180 de grade</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Poziție inițială automată în curs ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Poziția inițială automată nu este acceptată</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
    </context>
    <context>
        <name>BacklashPage</name>
        <message>
            <source>R.A./Azimuth</source>
            <translation>AR/Azimut</translation>
        </message>
        <message>
            <source>Dec/Altitude</source>
            <translation>Dec/Altitudine</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Căutare</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Niciun obiect</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>Expunerea grupurilor s-a încheiat</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizator</translation>
        </message>
        <message>
            <source>Bulb</source>
            <translation>Bulb</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Grupuri de expunere</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adăugare</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gata</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editare</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotografii</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Expunere</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauză</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ștergere</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Obturator Bulb</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Nu există date despre comete. Descărcați-le cu Actualizare din meniul catalogului (pâlnia de sus).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Niciun obiect</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Centrare manuală</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Țintă</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Dispozitiv</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centrare</translation>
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
            <translation>Serial</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Încercări de retrimitere</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Timp limită de citire (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>Server pornit</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>Pornirea serverului a eșuat</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>Montura nu este conectată</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Setări conexiune</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Conexiunea la montură</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>Montură cu mod AZ/EQ</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Întreabă</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>Folosește EQ</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>Folosește AZ</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Conectare la pornirea aplicației</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulator</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Rețea</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Căutare dispozitive</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>IP fix</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Port serial</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Baud maxim după creștere</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Conexiunea la această aplicație</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Port protocol Mirazon App (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Port Mirazon Communication Protocol (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Port protocol Stellarium (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Nu s-au găsit porturi seriale</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Copiere în clipboard</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Golire</translation>
        </message>
    </context>
    <context>
        <name>DeepSkyMenu</name>
        <message>
            <source>Catalog</source>
            <translation>Catalog</translation>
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
            <translation>Număr</translation>
        </message>
        <message>
            <source>Enter a catalog number from 1 to 10000</source>
            <translation>Introduceți un număr de catalog între 1 și 10000</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Niciun obiect cu acest număr</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Mergi la</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Mai mult ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Obiecte de cer profund cu nume</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>GoTo nu este permis acum pentru acest obiect: este în afara limitelor de altitudine sau prea aproape de Soare.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Informații compensare viteză (±ppm)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Citire</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms până la urmărire stabilă</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Test puncte de traiectorie</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>Test urmărire AZ</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Viteză de trimitere a punctelor</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Unghiuri cu precizie mai mare</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>Algoritm PAE</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Fără PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Salvare fotografii cameră</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Jurnal de depanare</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Nu există detalii despre compensarea vitezei: conectați-vă la controlerul de motoare al unei monturi</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Nu există detalii despre compensarea vitezei: montura emulată nu are controler de motoare</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Grup de expunere</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvare</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activat</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotografii</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Introduceți un număr de fotografii între 1 și 999999</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Expunere (s)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Introduceți expunerea în secunde, între 1 și 999999</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Pauză între fotografii (s)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Introduceți pauza în secunde, între 1 și 999999</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Montură</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>Datele de hibernare au fost salvate. Acum puteți opri montura. Dacă în schimb mișcați montura, datele de hibernare vor fi șterse.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Date de hibernare salvate</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Nu există date de hibernare</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>În poziția curentă</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>În poziția inițială</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>Hibernarea salvează starea monturii în aplicație înainte să opriți montura.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Opțional, puteți duce montura în poziția inițială înainte de hibernare.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Poziția monturii nu poate fi citită</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>Orientarea telescopului</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Orientarea dispozitivului</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Altitudine</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>AR/Dec</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Obiecte din apropiere</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Reîmprospătare</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Următorul</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Locație actualizată</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Introduceți o magnitudine între -99.0 și 99.0</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Filtru de magnitudine</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Cea mai slabă stea</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Cel mai slab alt obiect</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Aliniere</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Stele</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Cer profund</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Utilitare</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Obiecte utilizator</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Setări</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Altitudine în afara limitelor</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Prea aproape de Soare</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Mergi la</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Țintire și urmărire</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Partajarea modelului de pointare</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Partajează modelul meu de pointare</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Alinierea mea</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Aliniere implicită</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Port la distanță</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Model de pointare de pe alt dispozitiv</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Încărcare</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Partajarea modelului de pointare</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Încărcați modelul de pointare de pe alt dispozitiv și suprascrieți datele locale?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Emisfera nordică</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Emisfera sudică</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Ceas polar</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Iluminare lunetă polară</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Oprit</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Niciun dispozitiv găsit</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulare</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Oprit</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Stele</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Altele</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Sortare după</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitudine</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nume</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filtru</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Altitudine</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Descărcare catalog</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Ultima actualizare</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizare</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Sursa: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Mergi la</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulare</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Există date de hibernare. Restabiliți starea monturii?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Ștergere date</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restabilire</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Modul monturii</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Mod altazimutal</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Mod ecuatorial</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Pericol</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Nu priviți niciodată Soarele direct prin telescop. Veți suferi leziuni oculare permanente. Pentru observarea Soarelui folosiți un filtru solar adecvat, fixat ferm pe partea din față a telescopului. Când observați Soarele, puneți un capac pe luneta de căutare sau demontați-o, ca să vă protejați de o expunere accidentală. Nu folosiți niciodată un filtru solar de ocular și nu folosiți niciodată telescopul pentru a proiecta lumina Soarelui pe o altă suprafață: căldura acumulată în interior va deteriora elementele optice ale telescopului.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Confirmați permiterea observării Soarelui?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Introduceți suma ca număr întreg</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmare</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anulare</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>Antrenare PPEC</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Acceptat</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Neacceptat</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Timp de antrenare necesar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
    </context>
    <context>
        <name>SettingsMenu</name>
        <message>
            <source>User Interface</source>
            <translation>Interfață utilizator</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Setări conexiune</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Locație</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Limită de altitudine</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Joc mecanic</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avansat</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Sistemul solar</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Stele cu nume</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Stele duble</translation>
        </message>
        <message>
            <source>Comet</source>
            <translation>Comete</translation>
        </message>
    </context>
    <context>
        <name>SunWarningBanner</name>
        <message>
            <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
            <translation>Pentru a evita vătămarea ochilor, priviți Soarele doar printr-un telescop solar certificat.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Calitate minimă</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Eșantioane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Următorul</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ștergere</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Niciun eșantion</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Introduceți un număr zecimal, de exemplu 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>Parametru de urmărire AZ</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>Axa 1</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>Axa 2</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>Traiectoria generată se deplasează în unghi orar de la valoarea de început la cea de sfârșit și nu se mișcă în declinație.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Viteză abs. unghi orar (grade/s)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Interval între puncte (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>Unghi orar început (grade)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>Unghi orar sfârșit (grade)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Generează puncte de traiectorie de test și urmărește-le.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Introduceți o viteză peste 0, de cel mult 1000 de grade pe secundă</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Introduceți un număr întreg de milisecunde, de la 1</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Introduceți un unghi orar între -180 și 180 de grade</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Cer profund</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Planete</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Stele duble</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Fără urmărire</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sideral</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Lunar</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Solar</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Țintire și urmărire</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>Redare PPEC</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>Redarea are nevoie de până la %1 minute pentru a se stabiliza</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Mergi la</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Așteptare</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Urmărire</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Avertisment: mod manual de întoarcere EQ</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Închidere</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: introduceți unități întregi între %2 și %3, minute între 0 și 59 și secunde sub 60</translation>
        </message>
    </context>
    <context>
        <name>UI_MainHeader</name>
        <message>
            <source>Connect</source>
            <translation>Conectare</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Mod altazimutal</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Mod ecuatorial</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Introduceți un număr între %1 și %2</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Introduceți un număr întreg între %1 și %2</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Vă rugăm să așteptați</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Închidere</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Oprit</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Pornit</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automat</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Limbă</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Mod de noapte</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Spațiu în subsol</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibrație</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Ecran mereu pornit</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Introduceți numele sub care se salvează obiectul</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>AR</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Axa1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Axa2</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Poziția monturii nu poate fi citită</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>Altitudine în afara limitelor</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Numele obiectului</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Obiectul curent</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Mergi la</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>AR: introduceți ore între 0 și 24, minute între 0 și 59 și secunde sub 60</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Dec: introduceți grade între -180 și 180, minute între 0 și 59 și secunde sub 60</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Axa1: introduceți grade între -540 și 540, minute între 0 și 59 și secunde sub 60</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Axa2: introduceți grade între -540 și 540, minute între 0 și 59 și secunde sub 60</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Obiecte</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvare</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gata</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editare</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Ștergere</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Încărcare</translation>
        </message>
    </context>
    <context>
        <name>UserObjectsMenu</name>
        <message>
            <source>Celestial Objects</source>
            <translation>Obiecte cerești</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Obiecte terestre</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Informații</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Urmărire</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>Cele mai bune în seara asta</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Hibernare</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Partajare model</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avansat</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajutor</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Se deschide pagina într-o aplicație externă...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Țintește și mergi</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Identificare</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Deschisă</translation>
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
            <translation>Punct de acces</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Stație</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Conectat prin rețeaua %1</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Rețea Wi-Fi</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicare</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Modificare punct de acces</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Mod punct de acces</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activat</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Dezactivat</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Citire setări AP implicite</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Securitate</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Parolă</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Canal</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Modificare stație</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Mod stație</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Indisponibil)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>SSID-ul și parola țin cont de majuscule și minuscule</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>Folosește DHCP</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>IP fix</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Citire setări</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Setări scrise</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>Scrierea setărilor a eșuat</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Setare Wi-Fi intermediară scrisă.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Reconectați Wi-Fi-ul la rețeaua %1.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Următorul</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>citirea modului</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>citirea punctului de acces</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>citirea stației</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>scrierea modului</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>scrierea punctului de acces</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>scrierea rețelei stației</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>scrierea adresei stației</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>Modulul Wi-Fi nu a dat un răspuns utilizabil (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>Modulul Wi-Fi nu a răspuns (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Gata</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>Expunerea trebuie să fie un număr întreg de secunde, cel puțin 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>Pauza trebuie să fie un număr întreg de secunde, cel puțin 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>Cel puțin 1 fotografie</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Stea</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Obiect de cer profund</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Sistemul solar</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitudine</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>AR</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Axa1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Axa2</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Obiectul curent</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 nu este un număr</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Sincronizare refuzată: poziția nu este un număr</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Urmărire refuzată: poziția țintei nu este un număr</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Urmărire refuzată: ținta este prea aproape de Soare</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Urmărire refuzată: ținta este în afara limitelor de altitudine</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo refuzat: poziția țintei nu este un număr</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Deplasare refuzată: viteza nu este un număr</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Poziție de parcare</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Parcare refuzată: poziția de parcare nu este un număr</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Datele de hibernare au fost șterse</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>Montura nu răspunde și a fost deconectată. Poate încă urmări, se poate deplasa sau poate termina un Mergi la conform ultimei comenzi: conectați din nou pentru a o controla.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>Montura a repornit și și-a pierdut poziția: conectați din nou. Urmărirea și orice Mergi la în curs au fost oprite.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>Montura nu a confirmat oprirea la deconectare: este posibil să se miște încă. Verificați telescopul și opriți montura dacă se mișcă.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>A doua axă se mișca la conectarea monturii și a fost oprită.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>Prima axă se mișca la conectarea monturii și a fost oprită.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>Montura se mișca la conectare și a fost oprită.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Poziție inițială automată refuzată: decalajul nu este un număr</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Traiectorie refuzată: nu poate fi urmată</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Traiectorie refuzată: un punct nu este un număr</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Traiectorie refuzată: un punct este prea aproape de Soare</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>Alinierea automată nu este disponibilă</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo refuzat: ținta este prea aproape de Soare</translation>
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
            <translation>Începe alinierea automată {0}. {1} puncte</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>În poziția inițială aproximativă {0}. Urmărire...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>Se citește senzorul {0}...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Citirea senzorului {0} a eșuat</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>Senzorul {0} la {1} grade. Deplasare cu {2} grade...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>Se omite {0} fiindcă este aproape de pol. ({1} grade)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Ținta la {0}. Deplasare...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>Se așteaptă {0} ms până la stabilizarea urmăririi...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Țintă Stellarium</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Datele de aliniere și locația au fost încărcate</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Eroare de comunicare</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Se conectează</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectat</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Conectare imposibilă</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Se deconectează</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Deconectat</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>Modul monturii nu poate fi detectat</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Deconectare</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectare</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>Modelul de pointare nu corespunde monturii</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Model de pointare încărcat</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Calitate</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Coordonate</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Altitudine</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>Unghi orar/Dec</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>AR/Dec</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Axe</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Steaua Polară</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Poziție pe cadran</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Unghi orar</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Timp</translation>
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
            <translation>Ora locală</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Ora Greenwich</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Aliniere</translation>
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
            <translation>Înclinare</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versiune</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Aplicație</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Placă motor</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Informații de bază</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nume</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>AR/Dec (actual)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>AR/Dec (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>Unghi orar/Dec (aparent)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azimut/Altitudine (aparent)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Vizibilitate</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Ora răsăritului</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Ora tranzitului</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Ora apusului</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Mereu deasupra orizontului</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Mereu sub orizont</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Prea aproape de Soare</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Altitudine în afara limitelor</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Orientarea dispozitivului</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Mel și Maz nu au fost măsurate. Efectuați o aliniere cu 2 sau 3 stele.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Eroare: coordonatele axelor nu pot fi citite</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>Alinierea polară s-a încheiat</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Actualizarea datelor de aliniere a eșuat</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Alinierea a eșuat: poziția monturii nu a putut fi citită</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Alinierea a eșuat: o stea este prea aproape de pol</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Alinierea a eșuat: stelele sunt prea apropiate una de alta</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Alinierea a eșuat: stelele sunt aproape opuse una față de cealaltă</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Alinierea a eșuat: aceste stele nu determină modelul de pointare. Alegeți alte stele</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Alinierea a eșuat: cu aceste stele eroarea de colimare nu poate fi măsurată. Alegeți stele la alte declinații</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Alinierea a eșuat: citirile nu corespund acestor stele. Verificați dacă fiecare stea a fost centrată</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Aliniere cu 2 stele</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Aliniere cu 3 stele</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Aliniere pe cea mai strălucitoare stea</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Aliniere Nord-Nivel</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Aliniere cu 1 stea</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Alegeți prima stea</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Alegeți a doua stea</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Alegeți a treia stea</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Aduceți telescopul la orizontală și îndreptați-l spre nord.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Reglați %s monturii pentru a aduce steaua în centrul ocularului</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>azimutul</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>latitudinea</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Alegeți steaua pentru alinierea polară</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>Montura nu răspunde</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Sincronizare refuzată: prea aproape de pol pentru a corecta orientarea</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Sincronizare refuzată: încă nu există un model de orientare</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Sincronizare refuzată: punctele nu se potrivesc unui singur model de orientare</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Neurmată: niciun punct nu a putut fi atins la timp</translation>
        </message>
    </context>
</TS>
