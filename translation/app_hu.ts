<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Pólustávcső</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Pólusra állás</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Automatikus alaphelyzet</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Fényképezőgép-vezérlés</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Hangolási felbontás</translation>
        </message>
        <message>
            <source>ppm</source>
            <translation>ppm</translation>
        </message>
        <message>
            <source>0.125x Sidereal</source>
            <translation>0,125× sziderikus</translation>
        </message>
        <message>
            <source>0.25x Sidereal</source>
            <translation>0,25× sziderikus</translation>
        </message>
        <message>
            <source>0.5x Sidereal</source>
            <translation>0,5× sziderikus</translation>
        </message>
        <message>
            <source>0.75x Sidereal</source>
            <translation>0,75× sziderikus</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sziderikus</translation>
        </message>
        <message>
            <source>Auxiliary Encoder</source>
            <translation>Segédenkóder</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Vezetési sebesség RA/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Vezetési sebesség Dek/Mag</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Meridiánátfordulás módja</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatikus</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Nem (egyszer)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Kényszerített (egyszer)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Meridiánátfordulás pályapontoknál</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Küszöb (fok)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Adjon meg egy egész fokértéket 0 és 90 között</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Napmegfigyelés</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Igazítási korrekció</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Sebességkorrekció (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Adjon meg egy egész ppm-értéket -9999 és 9999 között</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Adjon meg ívpercet -18000.0 és 18000.0 között</translation>
        </message>
        <message>
            <source>ID (arcmin)</source>
            <translation>ID (ívperc)</translation>
        </message>
        <message>
            <source>CH (arcmin)</source>
            <translation>CH (ívperc)</translation>
        </message>
        <message>
            <source>NP (arcmin)</source>
            <translation>NP (ívperc)</translation>
        </message>
        <message>
            <source>Mel (arcmin)</source>
            <translation>Mel (ívperc)</translation>
        </message>
        <message>
            <source>Maz (arcmin)</source>
            <translation>Maz (ívperc)</translation>
        </message>
        <message>
            <source>Tilt (arcmin)</source>
            <translation>Dőlés (ívperc)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Igazítás indítása</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Egycsillagos igazítás</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Igazítás a legfényesebb csillagra</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Észak–vízszint igazítás</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Kétcsillagos igazítás</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Háromcsillagos igazítás</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Szinkronizálási minták</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Igazítás visszaállítása</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Mechanika</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Biztosan visszaállítja az igazítást?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Felső GoTo-határ</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Alsó GoTo-határ</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Katalógusszűrő</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Kapcsolja be a katalógusszűrőt, hogy a katalógus ne mutassa az alsó GoTo-határ alatti objektumokat.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Dek. eltolás (fok)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Adjon meg egy deklinációs eltolást -180 és 180 fok között</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Automatikus alaphelyzet folyamatban ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Az automatikus alaphelyzet nem támogatott</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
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
            <translation>Dek/Magasság</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Keresés</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nincsenek objektumok</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>A csoportok expozíciója befejeződött</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Időzítő</translation>
        </message>
        <message>
            <source>Bulb</source>
            <translation>Bulb</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Expozíciós csoportok</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hozzáadás</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Szerkesztés</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Képek</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Expozíció</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Szünet</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Bulb zár</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Nincsenek üstökösadatok. Töltse le őket a katalógusmenü Frissítés gombjával (fent a tölcsér).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nincsenek objektumok</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Kézi középre állítás</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cél</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Eszköz</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Középre állítás</translation>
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
            <translation>Soros</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Újraküldési kísérletek</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Olvasási időkorlát (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>A szerver elindult</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>A szerver indítása sikertelen</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>A mechanika nincs csatlakoztatva</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Kapcsolati beállítások</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Kapcsolat a mechanikával</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>AZ/EQ módú mechanika</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Rákérdezés</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>EQ használata</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>AZ használata</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Csatlakozás az alkalmazás indításakor</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulátor</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Hálózat</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Eszközök keresése</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Fix IP-cím</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Soros port</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Max. emelt baud</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Kapcsolat ezzel az alkalmazással</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Mirazon App protokoll portja (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Mirazon Communication Protocol portja (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Stellarium protokoll portja (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Nem található soros port</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Másolás a vágólapra</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Törlés</translation>
        </message>
    </context>
    <context>
        <name>DeepSkyMenu</name>
        <message>
            <source>Catalog</source>
            <translation>Katalógus</translation>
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
            <translation>Szám</translation>
        </message>
        <message>
            <source>Enter a catalog number from 1 to 10000</source>
            <translation>Adjon meg egy katalógusszámot 1 és 10000 között</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Nincs ilyen számú objektum</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ráállás</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Továbbiak ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Saját nevű mélyég-objektumok</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>Erre az objektumra most nem lehet ráállni: a magassági határokon kívül esik vagy túl közel van a Naphoz.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Sebességkorrekció (±ppm) adatai</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Kiolvasás</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms a követés stabilizálódásáig</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Pályapontok tesztelése</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>AZ követési teszt</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Pályapontok küldési sebessége</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Szögek nagyobb pontossággal</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>PAE algoritmus</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Nincs PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Fényképek mentése</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Hibakeresési napló</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Nincsenek sebességkorrekciós adatok: csatlakozzon egy mechanika motorvezérlőjéhez</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Nincsenek sebességkorrekciós adatok: az emulált mechanikának nincs motorvezérlője</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Expozíciós csoport</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Mentés</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Bekapcsolva</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Képek</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Adja meg a képek számát 1 és 999999 között</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Expozíció (mp)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Adja meg az expozíciót másodpercben, 1 és 999999 között</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Szünet a képek között (mp)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Adja meg a szünetet másodpercben, 1 és 999999 között</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Mechanika</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>A hibernálási adatok elmentve. Most kikapcsolhatja a mechanikát. Ha viszont megmozdítja a mechanikát, a hibernálási adatok törlődnek.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Hibernálási adatok elmentve</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Nincsenek hibernálási adatok</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>A jelenlegi pozícióban</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>Alaphelyzetben</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>A hibernálás a mechanika kikapcsolása előtt elmenti annak állapotát az alkalmazásba.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Hibernálás előtt a mechanikát igény szerint alaphelyzetbe állíthatja.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nem olvasható ki a mechanika pozíciója</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>A távcső iránya</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Az eszköz iránya</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Magasság</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dek</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Közeli objektumok</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Frissítés</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Tovább</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Helyszín frissítve</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Adjon meg egy magnitúdót -99.0 és 99.0 között</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Fényességszűrő</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Leghalványabb csillag</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Leghalványabb egyéb objektum</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Igazítás</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Csillagok</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Mélyég</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Eszközök</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Saját objektumok</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Beállítások</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>A magasság a határokon kívül esik</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Túl közel a Naphoz</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ráállás</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Ráállás és követés</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Irányítási modell megosztása</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Saját irányítási modell megosztása</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Saját igazításom</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Alapértelmezett igazítás</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Távoli port</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Irányítási modell másik eszközről</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Betöltés</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Irányítási modell megosztása</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Betölti az irányítási modellt a másik eszközről, és felülírja a helyi adatokat?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Északi félteke</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Déli félteke</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Pólusóra</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Pólustávcső-megvilágítás</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Nem található eszköz</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Csillagok</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Egyéb</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Rendezés</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Fényesség</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Név</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Szűrő</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Magasság</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Katalógus letöltése</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Utoljára frissítve</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Frissítés</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Forrás: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Ráállás</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Hibernálási adatok vannak. Visszaállítja az állapotot a mechanikára?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Adatok törlése</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Visszaállítás</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Mechanika módja</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Azimutális mód</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Ekvatoriális mód</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Veszély</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Soha ne nézzen távcsővel közvetlenül a Napba! Maradandó szemkárosodást okoz. A Nap megfigyeléséhez használjon megfelelő napszűrőt, amely szilárdan rögzítve van a távcső elején. Napmegfigyeléskor tegyen porvédő sapkát a keresőtávcsőre, vagy vegye le, hogy megóvja magát a véletlen expozíciótól. Soha ne használjon okulárra szerelhető napszűrőt, és soha ne vetítse a távcsővel a napfényt más felületre: a belül felgyülemlő hő károsítja a távcső optikai elemeit.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Megerősíti a napmegfigyelés engedélyezését?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Adja meg az összeget egész számként</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Megerősítés</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>PPEC tanítás</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Támogatott</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Nem támogatott</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Szükséges tanítási idő</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Leállítás</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
        </message>
    </context>
    <context>
        <name>SettingsMenu</name>
        <message>
            <source>User Interface</source>
            <translation>Felhasználói felület</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Kapcsolati beállítások</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Helyszín</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Magassági határ</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Holtjáték</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Speciális</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Naprendszer</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Saját nevű csillagok</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Kettőscsillagok</translation>
        </message>
        <message>
            <source>Comet</source>
            <translation>Üstökösök</translation>
        </message>
    </context>
    <context>
        <name>SunWarningBanner</name>
        <message>
            <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
            <translation>A szemsérülés elkerülése érdekében a Napot csak tanúsított naptávcsővel nézze.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Minimális minőség</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Minták</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Tovább</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Nincsenek minták</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Adjon meg egy tizedes számot, például 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>AZ követési paraméter</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>1. tengely</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>2. tengely</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>A generált pálya óraszögben halad a kezdő óraszögtől a záró óraszögig, deklinációban nem mozdul.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Óraszög abs. sebessége (fok/mp)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Pontok közötti idő (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>Kezdő óraszög (fok)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>Záró óraszög (fok)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Indítás</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Tesztpályapontok létrehozása és követése.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Adjon meg 0-nál nagyobb, legfeljebb 1000 fok/másodperc sebességet</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Adjon meg egész számú ezredmásodpercet, legalább 1-et</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Adjon meg egy óraszöget -180 és 180 fok között</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Mélyég</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Bolygók</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Kettőscsillagok</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Nincs követés</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sziderikus</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Hold</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Nap</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Ráállás és követés</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>PPEC lejátszás</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>A lejátszás legfeljebb %1 perc alatt válik stabillá</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Ráállás</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Várakozás</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Követés</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Figyelem: kézi EQ átfordulási mód</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: adjon meg egész egységeket %2 és %3 között, perceket 0 és 59 között, és 60-nál kisebb másodpercet</translation>
        </message>
    </context>
    <context>
        <name>UI_MainHeader</name>
        <message>
            <source>Connect</source>
            <translation>Csatlakozás</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Azimutális mód</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Ekvatoriális mód</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Adjon meg egy számot %1 és %2 között</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Adjon meg egy egész számot %1 és %2 között</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Kérem, várjon</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Bezárás</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Ki</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Be</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatikus</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Nyelv</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Éjszakai mód</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Alsó térköz</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Rezgés</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Képernyő ébren tartása</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Adja meg a nevet, amelyen az objektumot menteni szeretné</translation>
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
            <translation>1. tengely</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>2. tengely</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Nem olvasható ki a mechanika pozíciója</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>A magasság a határokon kívül esik</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Objektum neve</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Aktuális objektum</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ráállás</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>RA: adjon meg órát 0 és 24 között, percet 0 és 59 között, és 60-nál kisebb másodpercet</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Dek: adjon meg fokot -180 és 180 között, percet 0 és 59 között, és 60-nál kisebb másodpercet</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>1. tengely: adjon meg fokot -540 és 540 között, percet 0 és 59 között, és 60-nál kisebb másodpercet</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>2. tengely: adjon meg fokot -540 és 540 között, percet 0 és 59 között, és 60-nál kisebb másodpercet</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objektumok</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Mentés</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Szerkesztés</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Betöltés</translation>
        </message>
    </context>
    <context>
        <name>UserObjectsMenu</name>
        <message>
            <source>Celestial Objects</source>
            <translation>Égi objektumok</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Földi objektumok</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Információ</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Követés</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>A ma éjszaka legjobbjai</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Hibernálás</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Modellmegosztás</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Speciális</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Súgó</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Az oldal megnyitása külső alkalmazásban...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Célzás és ráállás</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Azonosítás</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Nyílt</translation>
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
            <translation>Hozzáférési pont</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Kliens</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Csatlakozva a(z) %1 hálózaton keresztül</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Wi-Fi hálózat</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Alkalmaz</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Hozzáférési pont módosítása</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Hozzáférési pont mód</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Bekapcsolva</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Kikapcsolva</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Alapértelmezett AP-beállítások kiolvasása</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Biztonság</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Jelszó</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Csatorna</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Kliens módosítása</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Kliens mód</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Nem érhető el)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>Az SSID és a jelszó is megkülönbözteti a kis- és nagybetűket</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>DHCP használata</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Fix IP-cím</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Beállítások kiolvasása</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Beállítások kiírva</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>A beállítások kiírása sikertelen</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Az átmeneti Wi-Fi-beállítás kiírva.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Csatlakoztassa újra a Wi-Fi-t a(z) %1 hálózathoz.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Tovább</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>a mód kiolvasása</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>a hozzáférési pont kiolvasása</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>a kliens kiolvasása</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>a mód kiírása</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>a hozzáférési pont kiírása</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>a kliens hálózatának kiírása</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>a kliens címének kiírása</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>A Wi-Fi modul nem adott használható választ (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>A Wi-Fi modul nem válaszolt (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Kész</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>Az expozíciónak egész számú másodpercnek kell lennie, legalább 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>A szünetnek egész számú másodpercnek kell lennie, legalább 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>Legalább 1 kép</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Csillag</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Mélyég-objektum</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Naprendszer</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Fényesség</translation>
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
            <translation>1. tengely</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>2. tengely</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Aktuális objektum</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 nem szám</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Szinkronizálás elutasítva: a pozíció nem szám</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Követés elutasítva: a cél pozíciója nem szám</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Követés elutasítva: a cél túl közel van a Naphoz</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Követés elutasítva: a cél a magassági határokon kívül esik</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo elutasítva: a cél pozíciója nem szám</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Mozgatás elutasítva: a sebesség nem szám</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Parkolási pozíció</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Parkolás elutasítva: a parkolási pozíció nem szám</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Hibernálási adatok törölve</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>A mechanika nem válaszol, a kapcsolat bontva. Az utolsó parancsa szerint még követhet, mozoghat, vagy befejezheti a ráállást: csatlakozzon újra, hogy irányíthassa.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>A mechanika újraindult és elvesztette a pozícióját: csatlakozzon újra. A követés és a folyamatban lévő ráállás leállt.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>A mechanika a leválasztáskor nem igazolta, hogy megállt: lehet, hogy még mozog. Ellenőrizze a távcsövet, és kapcsolja ki a mechanikát, ha mozog.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>A második tengely mozgott a mechanika csatlakozásakor, és leállításra került.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>Az első tengely mozgott a mechanika csatlakozásakor, és leállításra került.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>A mechanika mozgott a csatlakozáskor, és leállításra került.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Automatikus alaphelyzet elutasítva: az eltolás nem szám</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Pálya elutasítva: nem követhető</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Pálya elutasítva: egy pont nem szám</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Pálya elutasítva: egy pont túl közel van a Naphoz</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>Az automatikus igazítás nem érhető el</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo elutasítva: a cél túl közel van a Naphoz</translation>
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
            <translation>Automatikus {0} igazítás indul. {1} pont</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>A durva kezdőpozícióban: {0}. Követés...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>A(z) {0} érzékelő kiolvasása...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Nem sikerült kiolvasni a(z) {0} érzékelőt</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>A(z) {0} érzékelő {1} fokon áll. Mozgatás {2} fokkal...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>{0} kihagyva, mert közel van a pólushoz. ({1} fok)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Cél: {0}. Mozgatás...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>Várakozás {0} ms-ig, amíg a követés stabil lesz...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Stellarium-cél</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Igazítási adatok és helyszín betöltve</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Kommunikációs hiba</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Csatlakozás</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Csatlakoztatva</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Nem sikerült csatlakozni</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Leválasztás folyamatban</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Leválasztva</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>A mechanika módja nem állapítható meg</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Leválasztás</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Csatlakozás</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>Az irányítási modell nem illik a mechanikához</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Irányítási modell betöltve</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Minőség</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Koordináták</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Magasság</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>Óraszög/Dek</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RA/Dek</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Tengelyek</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Sarkcsillag</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Óraállás</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Óraszög</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Idő</translation>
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
            <translation>Helyi idő</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Greenwichi idő</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Igazítás</translation>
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
            <translation>Dőlés</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Verzió</translation>
        </message>
        <message>
            <source>App</source>
            <translation>Alkalmazás</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Motorvezérlő</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Alapadatok</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Név</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>RA/Dek (aktuális)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>RA/Dek (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>Óraszög/Dek (látszó)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azimut/Magasság (látszó)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Láthatóság</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Kelés</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Delelés</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Nyugvás</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Mindig a horizont felett</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Mindig a horizont alatt</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Túl közel a Naphoz</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>A magasság a határokon kívül esik</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Az eszköz iránya</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Nincs mért Mel és Maz. Végezzen két- vagy háromcsillagos igazítást.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Hiba: a tengelykoordináták nem olvashatók ki</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>A pólusra állás befejeződött</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Az igazítási adatok frissítése sikertelen</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Az igazítás nem sikerült: a mechanika helyzete nem olvasható ki</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Az igazítás nem sikerült: egy csillag túl közel van a pólushoz</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Az igazítás nem sikerült: a csillagok túl közel vannak egymáshoz</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Az igazítás nem sikerült: a csillagok majdnem szemben állnak egymással</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Az igazítás nem sikerült: ezek a csillagok nem határozzák meg az irányítási modellt. Válasszon más csillagokat</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Az igazítás nem sikerült: ezekkel a csillagokkal a kollimációs hiba nem határozható meg. Válasszon más deklinációjú csillagokat</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Az igazítás nem sikerült: a leolvasott értékek nem illenek ezekhez a csillagokhoz. Ellenőrizze, hogy minden csillag középre volt-e állítva</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Kétcsillagos igazítás</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Háromcsillagos igazítás</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Igazítás a legfényesebb csillagra</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Észak–vízszint igazítás</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Egycsillagos igazítás</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Válassza ki az 1. csillagot</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Válassza ki a 2. csillagot</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Válassza ki a 3. csillagot</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Állítsa vízszintbe a távcsövet, és fordítsa észak felé.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Állítsa be a mechanika %s úgy, hogy a csillag az okulár közepére kerüljön</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>azimutját</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>pólusmagasságát</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Válasszon csillagot a pólusra álláshoz</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>A mechanika nem válaszol</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Szinkronizálás elutasítva: túl közel van a pólushoz a pozicionálás javításához</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Szinkronizálás elutasítva: még nincs pozicionálási modell</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Szinkronizálás elutasítva: a minták nem illenek egyetlen pozicionálási modellhez</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Nem követve: egyik pont sem volt időben elérhető</translation>
        </message>
    </context>
</TS>
