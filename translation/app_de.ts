<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>Polsucher</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>Einnordung</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>Auto-Home</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Kamerasteuerung</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>Einstellschritt</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0,125× siderisch</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0,25× siderisch</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0,5× siderisch</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0,75× siderisch</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderisch</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>Zusatz-Encoder</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>Guiding-Rate RA/Az</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>Guiding-Rate Dek/Höhe</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>Meridian-Flip-Modus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>Nein (einmalig)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>Erzwungen (einmalig)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>Meridian-Flip bei Bahnpunkten</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>Schwelle (Grad)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>Ganze Gradzahl von 0 bis 90 eingeben</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>Sonnenbeobachtung</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>Ausrichtungskorrektur</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>Geschwindigkeitskorrektur (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>Ganze Zahl in ppm von -9999 bis 9999 eingeben</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>Bogenminuten von -18000.0 bis 18000.0 eingeben</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID (Bogenmin.)</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH (Bogenmin.)</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP (Bogenmin.)</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel (Bogenmin.)</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz (Bogenmin.)</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>Neigung (Bogenmin.)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>Ausrichtung starten</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>1-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Ausrichtung am hellsten Stern</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Nord-/Waagerecht-Ausrichtung</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>2-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>3-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>Sync-Messpunkte</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>Ausrichtung zurücksetzen</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montierung</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>Ausrichtung wirklich zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>Obere GoTo-Grenze</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>Untere GoTo-Grenze</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>Katalogfilter</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>Katalogfilter einschalten, um Objekte unterhalb der unteren GoTo-Grenze aus dem Katalog auszublenden.</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>Dek-Versatz (Grad)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>Dek-Versatz von -180 bis 180 Grad eingeben</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>Auto-Home läuft ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>Auto-Home wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>RA/Azimut</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>Dek/Höhe</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Keine Objekte</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>Belichtungsgruppen abgeschlossen</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Bulb</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>Belichtungsgruppen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>Bulb-Auslöser</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>Keine Kometendaten. Laden Sie sie mit „Aktualisieren“ im Katalogmenü (Trichter oben) herunter.</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Keine Objekte</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>Manuell zentrieren</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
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
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>Sendeversuche</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>Lese-Timeout (ms)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>Server gestartet</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>Serverstart fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>Montierung nicht verbunden</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>Verbindung zur Montierung</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>AZ/EQ-Montierung</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>EQ verwenden</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>AZ verwenden</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>Beim App-Start verbinden</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Geräte suchen</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Feste IP</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>Max. Baudrate (Upgrade)</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>Verbindung zu dieser App</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Port Mirazon-App-Protokoll (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Port Mirazon-Kommunikationsprotokoll (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Port Stellarium-Protokoll (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>Keine seriellen Schnittstellen gefunden</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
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
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>Katalognummer von 1 bis 10000 eingeben</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>Kein Objekt mit dieser Nummer</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Mehr ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>Deep-Sky-Objekte mit Namen</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>GoTo zu diesem Objekt ist derzeit nicht möglich: Es liegt außerhalb der Höhengrenzen oder zu nah an der Sonne.</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>Info Geschwindigkeitskorrektur (±ppm)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>AutoAlign: Nachführung stabil nach (ms)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>Bahnpunkte testen</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>AZ-Nachführtest</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>Sendetempo der Bahnpunkte</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>Winkel genauer anzeigen</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>PAE-Algorithmus</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>Kein PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>Kamerafotos speichern</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Debug-Protokoll</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>Keine Angaben zur Geschwindigkeitskorrektur: Verbinden Sie sich mit der Motorsteuerung einer Montierung</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>Keine Angaben zur Geschwindigkeitskorrektur: Die emulierte Montierung hat keine Motorsteuerung</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>Belichtungsgruppe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>Anzahl der Fotos von 1 bis 999999 eingeben</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>Belichtung (s)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>Belichtungszeit in Sekunden eingeben, von 1 bis 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>Pause zwischen Fotos (s)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>Pause in Sekunden eingeben, von 1 bis 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>Montierung</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>Ruhezustandsdaten gespeichert. Sie können die Montierung jetzt ausschalten. Wird die Montierung stattdessen bewegt, werden die Ruhezustandsdaten gelöscht.</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>Ruhezustandsdaten gespeichert</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>Keine Ruhezustandsdaten</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>An der aktuellen Position</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>In der Home-Position</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>Der Ruhezustand speichert den Zustand der Montierung in der App, bevor Sie die Montierung ausschalten.</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>Auf Wunsch können Sie die Montierung vorher in ihre Home-Position fahren.</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>Position der Montierung nicht lesbar</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>Ausrichtung des Teleskops</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Ausrichtung des Geräts</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Höhe</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>RA/Dek</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>Objekte in der Nähe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>Standort aktualisiert</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>Helligkeit von -99.0 bis 99.0 eingeben</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>Helligkeitsfilter</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>Schwächster Stern</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>Schwächstes anderes Objekt</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>Deep Sky</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>Eigene Objekte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Höhe außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Zu nah an der Sonne</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Anfahren und nachführen</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>Pointing-Modell teilen</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>Mein Pointing-Modell teilen</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>Meine Ausrichtung</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>Standardausrichtung</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Entfernter Port</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>Pointing-Modell eines anderen Geräts</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>Pointing-Modell teilen</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>Pointing-Modell des anderen Geräts laden und die lokalen Daten überschreiben?</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Nordhalbkugel</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Südhalbkugel</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>Polsucher-Uhr</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>Polsucherbeleuchtung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>Katalog-Download</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>Quelle: IAU Minor Planet Center</translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>Ruhezustandsdaten vorhanden. Zustand der Montierung wiederherstellen?</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>Montierungsmodus</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Azimutaler Modus</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Äquatorialer Modus</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>Blicken Sie niemals mit Ihrem Teleskop direkt in die Sonne. Dies führt zu bleibenden Augenschäden. Verwenden Sie zur Sonnenbeobachtung einen geeigneten Sonnenfilter, der fest vor der Öffnung des Teleskops angebracht ist. Setzen Sie bei der Sonnenbeobachtung die Staubkappe auf den Sucher oder nehmen Sie ihn ab, um sich vor versehentlicher Einstrahlung zu schützen. Verwenden Sie niemals einen Okular-Sonnenfilter und projizieren Sie mit dem Teleskop niemals Sonnenlicht auf eine andere Fläche: Die Hitze im Inneren beschädigt die optischen Elemente des Teleskops.</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>Sonnenbeobachtung wirklich zulassen?</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>Summe als ganze Zahl eingeben</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>PPEC-Training</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Unterstützt</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>Benötigte Trainingszeit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Benutzer&#xad;oberfläche</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Verbindungs&#xad;einstellungen</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Mirazon-WLAN</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>Höhengrenze</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Umkehrspiel</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>Sonnensystem</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>Sterne mit Namen</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Doppelsterne</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Kometen</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>Zum Schutz Ihrer Augen die Sonne nur mit einem zertifizierten Sonnenteleskop beobachten.</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>Mindestqualität</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>Keine Messpunkte</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>Dezimalzahl eingeben, zum Beispiel 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>AZ-Nachführparameter</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>Achse 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>Achse 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>Die erzeugte Bahn läuft im Stundenwinkel vom HA-Start bis zum HA-Ende und bleibt in der Deklination fest.</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>HA-Rate, Betrag (Grad/s)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>Punktabstand (ms)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>HA-Start (Grad)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>HA-Ende (Grad)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>Testbahnpunkte erzeugen und ihnen nachführen.</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>Rate über 0 bis höchstens 1000 Grad pro Sekunde eingeben</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>Ganze Zahl von Millisekunden ab 1 eingeben</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>Stundenwinkel von -180 bis 180 Grad eingeben</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>Deep Sky</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planeten</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Doppelsterne</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>Keine Nachführung</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderisch</translation>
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
        <translation>Anfahren und nachführen</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>PPEC-Wiedergabe</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>Die Wiedergabe braucht bis zu %1 Minuten, bis sie stabil läuft</translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Nachführung</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>Warnung: manueller EQ-Flip-Modus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1: ganze Einheiten von %2 bis %3, Minuten 0 bis 59 und Sekunden unter 60 eingeben</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Azimutaler Modus</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Äquatorialer Modus</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>Zahl von %1 bis %2 eingeben</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Ganze Zahl von %1 bis %2 eingeben</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>Nachtmodus</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>Abstand der Fußleiste</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Bildschirm nicht abschalten</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>Namen eingeben, unter dem das Objekt gespeichert wird</translation>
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
        <translation>Achse1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Achse2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>Position der Montierung nicht lesbar</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>Höhe außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelles Objekt</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>RA: Stunden von 0 bis 24, Minuten 0 bis 59 und Sekunden unter 60 eingeben</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>Dek: Grad von -180 bis 180, Minuten 0 bis 59 und Sekunden unter 60 eingeben</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Achse1: Grad von -540 bis 540, Minuten 0 bis 59 und Sekunden unter 60 eingeben</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Achse2: Grad von -540 bis 540, Minuten 0 bis 59 und Sekunden unter 60 eingeben</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>Himmelsobjekte</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>Irdische Objekte</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Nachführung</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>Highlights der Nacht</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>PM teilen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>Seite wird in externer App geöffnet ...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>Zeigen und anfahren</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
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
        <translation>Access Point</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>Verbunden über das Netzwerk %1</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WLAN-Netzwerk</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>Access Point ändern</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>Access-Point-Modus</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>AP-Standardeinstellungen lesen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>Station ändern</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>Station-Modus</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(Nicht verfügbar)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>Bei SSID und Passwort wird Groß-/Kleinschreibung unterschieden</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>DHCP verwenden</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>Feste IP</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>Einstellungen lesen</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Einstellungen geschrieben</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>Einstellungen konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>Vorläufige WLAN-Einstellung geschrieben.</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Bitte das WLAN erneut mit dem Netzwerk %1 verbinden.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>Lesen des Modus</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>Lesen des Access Points</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>Lesen der Station</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>Schreiben des Modus</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>Schreiben des Access Points</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>Schreiben des Netzwerks der Station</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>Schreiben der Adresse der Station</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Das WLAN-Modul gab keine verwertbare Antwort (%1).</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Das WLAN-Modul hat nicht geantwortet (%1).</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>Die Belichtungszeit muss eine ganze Zahl von Sekunden sein, mindestens 1</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>Die Pause muss eine ganze Zahl von Sekunden sein, mindestens 1</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>Mindestens 1 Foto</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>DSO</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Sonnensystem</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Helligkeit</translation>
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
        <translation>Achse1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Achse2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Aktuelles Objekt</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>Sync abgelehnt: Die Position ist keine Zahl</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>Nachführung abgelehnt: Die Zielposition ist keine Zahl</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>Nachführung abgelehnt: Das Ziel steht zu nah an der Sonne</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>Nachführung abgelehnt: Das Ziel liegt außerhalb der Höhengrenzen</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>GoTo abgelehnt: Die Zielposition ist keine Zahl</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>Schwenk abgelehnt: Die Geschwindigkeit ist keine Zahl</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>Parkposition</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>Parken abgelehnt: Die Parkposition ist keine Zahl</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>Ruhezustandsdaten gelöscht</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>Die Montierung antwortet nicht und wurde getrennt. Sie kann mit ihrem letzten Befehl noch nachführen, schwenken oder ein GoTo beenden: erneut verbinden, um sie zu steuern.</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>Die Montierung wurde neu gestartet und kennt ihre Position nicht mehr: erneut verbinden. Nachführung und GoTo wurden gestoppt.</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>Die Montierung hat beim Trennen nicht bestätigt, dass sie angehalten hat: Sie bewegt sich möglicherweise noch. Prüfen Sie das Teleskop und schalten Sie die Montierung aus, falls sie sich bewegt.</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>Die zweite Achse bewegte sich beim Verbinden der Montierung und wurde angehalten.</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>Die erste Achse bewegte sich beim Verbinden der Montierung und wurde angehalten.</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>Die Montierung bewegte sich beim Verbinden und wurde angehalten.</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>Auto-Home abgelehnt: Der Versatz ist keine Zahl</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>Bahn abgelehnt: Ihr kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>Bahn abgelehnt: Ein Punkt ist keine Zahl</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>Bahn abgelehnt: Ein Punkt liegt zu nah an der Sonne</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>Automatische Ausrichtung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>GoTo abgelehnt: Das Ziel steht zu nah an der Sonne</translation>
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
        <translation>Starte automatische {0}-Ausrichtung. {1} Punkte</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>An der groben Startposition {0}. Nachführung ...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>Lese {0}-Sensor ...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>{0}-Sensor konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>Sensor {0} bei {1} Grad. Fahre {2} Grad ...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>Überspringe {0}, da nahe am Pol. ({1} Grad)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>Ziel bei {0}. Schwenke ...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>Warte {0} ms, bis die Nachführung stabil ist ...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Stellarium-Ziel</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>Ausrichtungsdaten und Standort geladen</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Trenne Verbindung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>Montierungsmodus nicht erkennbar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>Pointing-Modell passt nicht zur Montierung</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>Pointing-Modell geladen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Höhe</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>Stw./Dek</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>RA/Dek</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Polaris</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>Uhrzeigerposition</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Stundenwinkel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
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
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>Greenwich-Zeit</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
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
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Motorplatine</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>RA/Dek (aktuell)</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>RA/Dek (J2000)</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>Stw./Dek (scheinbar)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>Azimut/Höhe (scheinbar)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>Kulmination</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>Immer über dem Horizont</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>Immer unter dem Horizont</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Zu nah an der Sonne</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Höhe außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Geräteausrichtung</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>Keine gemessenen Mel-/Maz-Werte. Bitte zuerst eine 2- oder 3-Stern-Ausrichtung durchführen.</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>Fehler: Achskoordinaten nicht lesbar</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>Einnordung abgeschlossen</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>Ausrichtungsdaten konnten nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>Ausrichtung fehlgeschlagen: Die Position der Montierung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>Ausrichtung fehlgeschlagen: Ein Stern steht zu nahe am Pol</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>Ausrichtung fehlgeschlagen: Die Sterne stehen zu nahe beieinander</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>Ausrichtung fehlgeschlagen: Die Sterne stehen einander fast gegenüber</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>Ausrichtung fehlgeschlagen: Diese Sterne legen das Pointing-Modell nicht fest. Bitte andere Sterne wählen</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>Ausrichtung fehlgeschlagen: Mit diesen Sternen lässt sich der Kollimationsfehler nicht bestimmen. Bitte Sterne bei anderen Deklinationen wählen</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>Ausrichtung fehlgeschlagen: Die Messwerte passen nicht zu diesen Sternen. Bitte prüfen, ob jeder Stern zentriert war</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>2-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>3-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Ausrichtung am hellsten Stern</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Nord-/Waagerecht-Ausrichtung</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>1-Stern-Ausrichtung</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>1. Stern wählen</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>2. Stern wählen</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>3. Stern wählen</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>Teleskop waagerecht stellen und nach Norden ausrichten.</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>%s der Montierung verstellen, bis der Stern in der Okularmitte steht</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Polhöhe</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>Stern für die Einnordung wählen</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>Die Montierung antwortet nicht</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>Sync abgelehnt: Zu nahe am Pol, um die Zielgenauigkeit zu korrigieren</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>Sync abgelehnt: Es gibt noch kein Ausrichtungsmodell</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>Sync abgelehnt: Die Messpunkte passen nicht zu einem Ausrichtungsmodell</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>Nicht gefolgt: Kein Punkt war rechtzeitig erreichbar</translation>
    </message>
</context>
</TS>
