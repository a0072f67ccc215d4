<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Poolzoeker</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Pooluitlijning</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Automatische thuispositie</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Camerabediening</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Afstemresolutie</translation>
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
            <translation>Hulpencoder</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Guidingsnelheid RK/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Guidingsnelheid Decl./Hoogte</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Meridiaanflip-modus</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Nee (eenmalig)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Geforceerd (eenmalig)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Meridiaanflip bij baanpunten</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Drempel (graden)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Voer een geheel aantal graden in van 0 tot 90</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Zon waarnemen</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Uitlijningscompensatie</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Snelheidscompensatie (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Voer een geheel aantal ppm in van -9999 tot 9999</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Voer boogminuten in van -18000.0 tot 18000.0</translation>
        </message>
        <message>
            <source>ID (arcmin)</source>
            <translation>ID (boogminuten)</translation>
        </message>
        <message>
            <source>CH (arcmin)</source>
            <translation>CH (boogminuten)</translation>
        </message>
        <message>
            <source>NP (arcmin)</source>
            <translation>NP (boogminuten)</translation>
        </message>
        <message>
            <source>Mel (arcmin)</source>
            <translation>Mel (boogminuten)</translation>
        </message>
        <message>
            <source>Maz (arcmin)</source>
            <translation>Maz (boogminuten)</translation>
        </message>
        <message>
            <source>Tilt (arcmin)</source>
            <translation>Kanteling (boogminuten)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Uitlijning starten</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Uitlijning met 1 ster</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Uitlijning op helderste ster</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Noord-waterpas-uitlijning</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Uitlijning met 2 sterren</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Uitlijning met 3 sterren</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Synchronisatie&#xad;punten</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Uitlijning resetten</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Montering</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Weet je zeker dat je de uitlijning wilt resetten?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Bovenste GoTo-grens</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Onderste GoTo-grens</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Catalogusfilter</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Schakel het catalogusfilter in om objecten onder de onderste GoTo-grens uit de catalogus te filteren.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Decl.-verschuiving (graden)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Voer een declinatieverschuiving in van -180 tot 180 graden</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Automatische thuispositie bezig ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Automatische thuispositie niet ondersteund</translation>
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
            <translation>RK/Azimut</translation>
        </message>
        <message>
            <source>Dec/Altitude</source>
            <translation>Decl./Hoogte</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Geen objecten</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>Belichtingsgroepen voltooid</translation>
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
            <translation>Stop</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Belichtingsgroepen</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Foto's</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Belichting</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauze</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Bulb-sluiter</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Geen kometengegevens. Download ze met Bijwerken in het catalogusmenu (de trechter bovenaan).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Geen objecten</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Handmatig centreren</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Doel</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Apparaat</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centreren</translation>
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
            <translation>Serieel</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Aantal herhaalpogingen</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Lees-time-out (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>Server gestart</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>Server starten mislukt</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>Montering niet verbonden</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Verbindingsinstellingen</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Verbinding met de montering</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>Montering met AZ/EQ-modus</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Altijd vragen</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>EQ gebruiken</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>AZ gebruiken</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Verbinden bij starten van de app</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulator</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Netwerk</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Apparaten zoeken</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Vast IP-adres</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Seriële poort</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Max. baudrate na verhogen</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Verbinding met deze app</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Poort Mirazon App-protocol (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Poort Mirazon Communication Protocol (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Poort Stellarium-protocol (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Geen seriële poorten gevonden</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Naar klembord kopiëren</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
    </context>
    <context>
        <name>DeepSkyMenu</name>
        <message>
            <source>Catalog</source>
            <translation>Catalogus</translation>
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
            <translation>Voer een catalogusnummer in van 1 tot 10000</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Geen object met dit nummer</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ga naar</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Meer ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Deep-skyobjecten met naam</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>GoTo is nu niet toegestaan voor dit object: het ligt buiten de hoogtegrenzen of te dicht bij de zon.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Info snelheidscompensatie (±ppm)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lezen</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms tot volgen stabiel is</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Baanpunten testen</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>AZ-volgtest</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Verzendsnelheid baanpunten</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Hoeken met meer precisie</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>PAE-algoritme</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Geen PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Camerafoto's opslaan</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Debuglog</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Geen gegevens over snelheidscompensatie: verbind met de motorbesturing van een montering</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Geen gegevens over snelheidscompensatie: de geëmuleerde montering heeft geen motorbesturing</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Belichtingsgroep</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ingeschakeld</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Foto's</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Voer een aantal foto's in van 1 tot 999999</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Belichting (s)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Voer de belichtingstijd in seconden in, van 1 tot 999999</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Pauze tussen foto's (s)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Voer de pauze in seconden in, van 1 tot 999999</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Montering</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>Slaapstandgegevens opgeslagen. Je kunt de montering nu uitschakelen. Beweeg je de montering toch, dan worden de slaapstandgegevens verwijderd.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Slaapstandgegevens opgeslagen</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Geen slaapstandgegevens</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>Op huidige positie</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>Op thuispositie</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>Slaapstand bewaart de toestand van de montering in de app voordat je de montering uitschakelt.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Je kunt de montering eerst naar de thuispositie laten gaan voordat je de slaapstand inschakelt.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Kan de positie van de montering niet lezen</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>Richting van de telescoop</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Richting van het apparaat</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Hoogte</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RK/Decl.</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Objecten in de buurt</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Vernieuwen</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Locatie bijgewerkt</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Voer een magnitude in van -99.0 tot 99.0</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Magnitudefilter</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Zwakste ster</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Zwakste overige</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Uitlijning</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Sterren</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Deep-sky</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Hulpmiddelen</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Eigen objecten</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Hoogte buiten de grenzen</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Te dicht bij de zon</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ga naar</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Richten en volgen</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Richtmodel delen</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Mijn richtmodel delen</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Mijn uitlijning</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Standaarduitlijning</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Externe poort</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Richtmodel van een ander apparaat</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Richtmodel delen</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Richtmodel van een ander apparaat laden en de lokale gegevens overschrijven?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Noordelijk halfrond</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Zuidelijk halfrond</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Poolklok</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Verlichting poolzoeker</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Geen apparaat gevonden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Sterren</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Overige</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Sorteren op</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitude</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Hoogte</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Catalogus downloaden</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Laatst bijgewerkt</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Bijwerken</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Bron: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Ga naar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Slaapstandgegevens gevonden. Toestand op de montering herstellen?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Gegevens wissen</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Herstellen</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Monteringsmodus</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Azimutale modus</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Equatoriale modus</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Gevaar</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Kijk nooit met je telescoop rechtstreeks naar de zon. Dat veroorzaakt blijvende oogschade. Gebruik voor zonwaarneming een geschikt zonnefilter dat stevig aan de voorkant van de telescoop is bevestigd. Zet bij zonwaarneming een stofkap op je zoeker of verwijder hem, zodat je niet per ongeluk in het zonlicht kijkt. Gebruik nooit een zonnefilter dat op het oculair wordt geschroefd en projecteer met je telescoop nooit zonlicht op een ander oppervlak: de hitte die zich binnenin opbouwt, beschadigt de optische elementen van de telescoop.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Zonwaarneming echt toestaan?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Voer de som in als geheel getal</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bevestigen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>PPEC-training</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Ondersteund</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Niet ondersteund</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Benodigde trainingstijd</translation>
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
            <translation>Gebruikers&#xad;interface</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Verbindings&#xad;instellingen</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Locatie</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Hoogtegrens</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Speling</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Zonnestelsel</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Sterren met naam</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Dubbelsterren</translation>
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
            <translation>Kijk alleen met een gecertificeerde zonnetelescoop naar de zon, om oogletsel te voorkomen.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Minimale kwaliteit</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Punten</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Geen punten</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Voer een decimaal getal in, bijvoorbeeld 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>AZ-volgparameter</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>As 1</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>As 2</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>De gegenereerde baan loopt in uurhoek van UH-begin tot UH-eind en beweegt niet in declinatie.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Absolute UH-snelheid (graden/s)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Puntinterval (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>UH-begin (graden)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>UH-eind (graden)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Testbaanpunten maken en volgen.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Voer een snelheid in boven 0, tot 1000 graden per seconde</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Voer een geheel aantal milliseconden in, vanaf 1</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Voer een uurhoek in van -180 tot 180 graden</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Deep-sky</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Planeten</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Dubbelsterren</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Niet volgen</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Siderisch</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Maan</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Zon</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Richten en volgen</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>PPEC afspelen</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>Afspelen heeft tot %1 minuten nodig om stabiel te worden</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Ga naar</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Wachten</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Volgen</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Waarschuwing: handmatige EQ-flipmodus</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: voer hele eenheden in van %2 tot %3, minuten van 0 tot 59 en seconden onder 60</translation>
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
            <translation>Azimutale modus</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Equatoriale modus</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Voer een getal in van %1 tot %2</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Voer een geheel getal in van %1 tot %2</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Even geduld</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Aan</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Nachtmodus</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Ruimte onderaan</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Trillen</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Scherm aan laten</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Voer een naam in waaronder het object wordt opgeslagen</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RK</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Decl.</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>As1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>As2</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Kan de positie van de montering niet lezen</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>Hoogte buiten de grenzen</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Objectnaam</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Huidig object</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ga naar</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>RK: voer uren in van 0 tot 24, minuten van 0 tot 59 en seconden onder 60</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Decl.: voer graden in van -180 tot 180, minuten van 0 tot 59 en seconden onder 60</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>As1: voer graden in van -540 tot 540, minuten van 0 tot 59 en seconden onder 60</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>As2: voer graden in van -540 tot 540, minuten van 0 tot 59 en seconden onder 60</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objecten</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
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
            <translation>Hemelobjecten</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Aardse objecten</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Informatie</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Volgen</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>Het beste van vannacht</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Slaapstand</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Richtmodel delen</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Geavanceerd</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Pagina wordt geopend in een externe app...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Richten en gaan</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Identificeren</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Open</translation>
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
            <translation>Toegangspunt</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Station</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Verbonden via %1-netwerk</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Wifi-netwerk</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Toepassen</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Toegangspunt wijzigen</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Toegangspuntmodus</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ingeschakeld</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Uitgeschakeld</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Standaard AP-instellingen lezen</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Beveiliging</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Wachtwoord</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanaal</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Station wijzigen</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Stationmodus</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Niet beschikbaar)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>SSID en wachtwoord zijn allebei hoofdlettergevoelig</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>DHCP gebruiken</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>Vast IP-adres</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Instellingen lezen</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Instellingen opgeslagen</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>Instellingen opslaan mislukt</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Tussentijdse wifi-instelling opgeslagen.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Verbind de wifi opnieuw met het %1-netwerk.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>lezen van de modus</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>lezen van het toegangspunt</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>lezen van het station</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>schrijven van de modus</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>schrijven van het toegangspunt</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>schrijven van het netwerk van het station</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>schrijven van het adres van het station</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>De wifi-module gaf geen bruikbaar antwoord (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>De wifi-module antwoordde niet (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>De belichting moet een geheel aantal seconden zijn, minstens 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>De pauze moet een geheel aantal seconden zijn, minstens 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>Minstens 1 foto</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Ster</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Deep-skyobject</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Zonnestelsel</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitude</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>RK</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Decl.</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>As1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>As2</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Huidig object</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 is geen getal</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Synchronisatie geweigerd: de positie is geen getal</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Volgen geweigerd: de doelpositie is geen getal</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Volgen geweigerd: het doel staat te dicht bij de zon</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Volgen geweigerd: het doel ligt buiten de hoogtegrenzen</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo geweigerd: de doelpositie is geen getal</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Zwenken geweigerd: de snelheid is geen getal</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Parkeerpositie</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Parkeren geweigerd: de parkeerpositie is geen getal</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Slaapstandgegevens verwijderd</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>De montering antwoordt niet en de verbinding is verbroken. Ze kan met haar laatste opdracht nog volgen, zwenken of een Ga naar afmaken: maak opnieuw verbinding om haar te bedienen.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>De montering is opnieuw opgestart en kent haar positie niet meer: maak opnieuw verbinding. Het volgen en een lopende Ga naar zijn gestopt.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>De montering heeft bij het verbreken niet bevestigd dat ze stilstaat: ze beweegt mogelijk nog. Controleer de telescoop en schakel de montering uit als ze beweegt.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>De tweede as bewoog bij het verbinden van de montering en is gestopt.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>De eerste as bewoog bij het verbinden van de montering en is gestopt.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>De montering bewoog bij het verbinden en is gestopt.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Automatische thuispositie geweigerd: de verschuiving is geen getal</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Baan geweigerd: deze kan niet worden gevolgd</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Baan geweigerd: een punt is geen getal</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Baan geweigerd: een punt ligt te dicht bij de zon</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>Automatische uitlijning is niet beschikbaar</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo geweigerd: het doel staat te dicht bij de zon</translation>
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
            <translation>Automatische {0}-uitlijning gestart. {1} punten</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>Op ruwe beginpositie {0}. Volgen...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>{0}-sensor wordt gelezen...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Lezen van {0}-sensor mislukt</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>Sensor {0} op {1} graden. {2} graden bewegen...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>{0} overgeslagen omdat dicht bij de pool. ({1} graden)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Doel op {0}. Zwenken...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>{0} ms wachten tot het volgen stabiel is...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Stellarium-doel</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Uitlijningsgegevens en locatie geladen</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Communicatiefout</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Kan geen verbinding maken</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Verbinding verbreken</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Verbinding verbroken</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>Kan de modus van de montering niet vaststellen</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Verbreken</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>Richtmodel past niet bij de montering</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Richtmodel geladen</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kwaliteit</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Coördinaten</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimut/Hoogte</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>UH/Decl.</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>RK/Decl.</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Assen</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Poolster</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Klokpositie</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Uurhoek</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Tijd</translation>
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
            <translation>Lokale tijd</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Greenwich-tijd</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Uitlijning</translation>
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
            <translation>Kanteling</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versie</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Motorbesturing</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Basisinformatie</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>RK/Decl. (actueel)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>RK/Decl. (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>UH/Decl. (schijnbaar)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azimut/Hoogte (schijnbaar)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Zichtbaarheid</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Opkomst</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Doorgang</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Ondergang</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Altijd boven de horizon</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Altijd onder de horizon</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Te dicht bij de zon</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Hoogte buiten de grenzen</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Richting van het apparaat</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Geen gemeten Mel en Maz. Voer een uitlijning met 2 of 3 sterren uit.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Fout: kan de ascoördinaten niet lezen</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>Pooluitlijning voltooid</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Bijwerken van de uitlijningsgegevens mislukt</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Uitlijning mislukt: de positie van de montering kon niet worden gelezen</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Uitlijning mislukt: een ster staat te dicht bij de pool</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Uitlijning mislukt: de sterren staan te dicht bij elkaar</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Uitlijning mislukt: de sterren staan bijna tegenover elkaar</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Uitlijning mislukt: deze sterren leggen het richtmodel niet vast. Kies andere sterren</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Uitlijning mislukt: met deze sterren is de collimatiefout niet te bepalen. Kies sterren op andere declinaties</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Uitlijning mislukt: de metingen passen niet bij deze sterren. Controleer of elke ster gecentreerd was</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Uitlijning met 2 sterren</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Uitlijning met 3 sterren</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Uitlijning op helderste ster</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Noord-waterpas-uitlijning</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Uitlijning met 1 ster</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Kies de 1e ster</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Kies de 2e ster</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Kies de 3e ster</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Zet je telescoop waterpas en richt hem op het noorden.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Verstel %s van de montering tot de ster in het midden van het oculair staat</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>het azimut</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>de breedte</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Kies een ster voor de pooluitlijning</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>De montering antwoordt niet</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Synchronisatie geweigerd: te dicht bij de pool om de richting te corrigeren</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Synchronisatie geweigerd: er is nog geen richtmodel</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Synchronisatie geweigerd: de punten passen niet in één richtmodel</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Niet gevolgd: geen enkel punt kon op tijd worden bereikt</translation>
        </message>
    </context>
</TS>
