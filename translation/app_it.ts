<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>Cannocchiale polare</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>Stazionamento polare</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>Auto Home</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Controllo fotocamera</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>Passo di regolazione</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0,125× siderale</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0,25× siderale</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0,5× siderale</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0,75× siderale</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderale</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>Encoder ausiliario</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>Velocità di guida AR/Az</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>Velocità di guida Dec/Alt</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>Modalità di flip</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>No (una volta)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>Forzato (una volta)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>Flip al meridiano dei punti di traiettoria</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>Soglia (gradi)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>Inserire un numero intero di gradi da 0 a 90</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>Osservazione del Sole</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>Compensazione dell&apos;allineamento</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>Compensazione di velocità (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>Inserire un numero intero di ppm da -9999 a 9999</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>Inserire i primi d&apos;arco da -18000.0 a 18000.0</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID (primi d&apos;arco)</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH (primi d&apos;arco)</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP (primi d&apos;arco)</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel (primi d&apos;arco)</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz (primi d&apos;arco)</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>Inclinazione (primi d&apos;arco)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>Inizia l&apos;allineamento</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>Allineamento su 1 stella</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Allineamento sulla stella più luminosa</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Allineamento Nord e livella</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Allineamento su 2 stelle</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Allineamento su 3 stelle</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>Punti di sincronizzazione</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>Azzera l&apos;allineamento</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montatura</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>Azzerare davvero l&apos;allineamento?</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>Limite superiore GoTo</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>Limite inferiore GoTo</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>Filtro del catalogo</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>Attivare il filtro del catalogo per nascondere gli oggetti sotto il limite inferiore GoTo.</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>Scostamento in Dec (gradi)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>Inserire uno scostamento in Dec da -180 a 180 gradi</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>Auto Home in corso ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>Auto Home non supportato</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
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
        <translation>Dec/Altezza</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Nessun oggetto</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>Gruppi di esposizioni completati</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Posa B</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>Gruppi di esposizioni</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>Scatto in posa B</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>Nessun dato sulle comete. Scaricarli con «Aggiorna» nel menu del catalogo (l&apos;imbuto in alto).</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Nessun oggetto</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>Centra manualmente</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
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
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>Tentativi di reinvio</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>Timeout di lettura (ms)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>Server avviato</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>Avvio del server non riuscito</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>Montatura non connessa</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>Connessione alla montatura</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>Montatura AZ/EQ</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>Usa EQ</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>Usa AZ</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>Connetti all&apos;avvio dell&apos;app</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulatore</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Cerca dispositivi</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fisso</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>Baud max. per l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>Connessione a questa app</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Porta del protocollo dell&apos;app Mirazon (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Porta del protocollo di comunicazione Mirazon (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Porta del protocollo Stellarium (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>Nessuna porta seriale trovata</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>Catalogo</translation>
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
        <translation>Numero</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>Inserire un numero di catalogo da 1 a 10000</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>Nessun oggetto con questo numero</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Altro ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>Oggetti del profondo cielo con nome</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>Il GoTo verso questo oggetto ora non è consentito: è fuori dai limiti di altezza o troppo vicino al Sole.</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>Info compensazione di velocità (±ppm)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>AutoAlign: inseguimento stabile dopo (ms)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>Prova punti di traiettoria</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>Prova inseguimento AZ</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>Ritmo di invio dei punti di traiettoria</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>Angoli più precisi</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>Algoritmo PAE</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>Nessun PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>Salva le foto della fotocamera</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Registro di debug</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>Nessun dettaglio sulla compensazione di velocità: connettersi al controller dei motori di una montatura</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>Nessun dettaglio sulla compensazione di velocità: la montatura emulata non ha un controller dei motori</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>Gruppo di esposizioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>Inserire un numero di foto da 1 a 999999</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>Esposizione (s)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>Inserire l&apos;esposizione in secondi, da 1 a 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>Pausa tra le foto (s)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>Inserire la pausa in secondi, da 1 a 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>Montatura</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>Dati di ibernazione salvati. Ora è possibile spegnere la montatura. Se invece la si muove, i dati di ibernazione verranno eliminati.</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>Dati di ibernazione salvati</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>Nessun dato di ibernazione</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>Nella posizione attuale</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>Nella posizione di home</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>L&apos;ibernazione salva nell&apos;app lo stato della montatura prima dello spegnimento.</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>Se lo si desidera, prima dell&apos;ibernazione si può portare la montatura nella posizione di home.</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>Impossibile leggere la posizione della montatura</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>Orientamento del telescopio</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Orientamento del dispositivo</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Altezza</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AR/Dec</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>Oggetti vicini</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>Posizione aggiornata</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>Inserire una magnitudine da -99.0 a 99.0</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>Filtro di magnitudine</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>Stella più debole</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>Altro oggetto più debole</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>Profondo cielo</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>Oggetti utente</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Altezza fuori dai limiti</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Troppo vicino al Sole</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Punta e insegui</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>Condivisione del modello di puntamento</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>Condividi il mio modello di puntamento</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>Il mio allineamento</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>Allineamento predefinito</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>Modello di puntamento da un altro dispositivo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>Condivisione del modello di puntamento</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>Caricare il modello di puntamento da un altro dispositivo e sovrascrivere i dati locali?</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Emisfero boreale</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Emisfero australe</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>Orologio del cannocchiale polare</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>Illuminatore del cannocchiale polare</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>Nessun dispositivo trovato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitudine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>Download del catalogo</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>Fonte: IAU Minor Planet Center</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>Sono presenti dati di ibernazione. Ripristinare lo stato della montatura?</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Cancella i dati</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>Modalità della montatura</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Modalità altazimutale</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Modalità equatoriale</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>Pericolo</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>Non guardare mai il Sole direttamente con il telescopio: ne deriverebbero danni permanenti alla vista. Per osservare il Sole usare un filtro solare adeguato, fissato saldamente davanti all&apos;apertura del telescopio. Durante l&apos;osservazione del Sole coprire il cercatore con il suo tappo o smontarlo, per evitare esposizioni accidentali. Non usare mai filtri solari da oculare e non usare mai il telescopio per proiettare la luce solare su un&apos;altra superficie: il calore accumulato all&apos;interno danneggerebbe gli elementi ottici del telescopio.</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>Confermare l&apos;osservazione del Sole?</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>Inserire la somma come numero intero</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>Apprendimento PPEC</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Supportato</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>Tempo di apprendimento necessario</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Impostazioni di connessione</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Wi-Fi Mirazon</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>Limite di altezza</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Gioco meccanico (backlash)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>Sistema solare</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>Stelle con nome</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Stelle doppie</translation>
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
        <translation>Per evitare danni alla vista, osservare il Sole solo con un telescopio solare certificato.</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>Qualità minima</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>Nessun punto</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>Inserire un numero decimale, ad esempio 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>Parametro di inseguimento AZ</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>Asse 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>Asse 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>La traiettoria generata si sposta in angolo orario dall&apos;AO iniziale all&apos;AO finale e resta ferma in declinazione.</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>Velocità assoluta in AO (gradi/s)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>Intervallo tra i punti (ms)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>AO iniziale (gradi)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>AO finale (gradi)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>Genera punti di traiettoria di prova e inseguili.</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>Inserire una velocità maggiore di 0, fino a 1000 gradi al secondo</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>Inserire un numero intero di millisecondi, a partire da 1</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>Inserire un angolo orario da -180 a 180 gradi</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>Profondo cielo</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Pianeti</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Stelle doppie</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>Nessun inseguimento</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Siderale</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Lunare</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solare</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Punta e insegui</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>Riproduzione PPEC</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>La riproduzione richiede fino a %1 minuti per stabilizzarsi</translation>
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
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Inseguimento</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>Attenzione: modalità di flip EQ manuale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1: inserire unità intere da %2 a %3, minuti da 0 a 59 e secondi inferiori a 60</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Modalità altazimutale</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Modalità equatoriale</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>Inserire un numero da %1 a %2</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Inserire un numero intero da %1 a %2</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>Modalità notturna</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>Margine del piè di pagina</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibrazione</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Mantieni lo schermo acceso</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>Inserire il nome con cui salvare l&apos;oggetto</translation>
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
        <translation>Asse1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Asse2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>Impossibile leggere la posizione della montatura</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>Altezza fuori dai limiti</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nome dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Oggetto attuale</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>AR: inserire ore da 0 a 24, minuti da 0 a 59 e secondi inferiori a 60</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>Dec: inserire gradi da -180 a 180, minuti da 0 a 59 e secondi inferiori a 60</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Asse1: inserire gradi da -540 a 540, minuti da 0 a 59 e secondi inferiori a 60</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Asse2: inserire gradi da -540 a 540, minuti da 0 a 59 e secondi inferiori a 60</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>Oggetti celesti</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>Oggetti terrestri</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Inseguimento</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>Il meglio di stanotte</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>Condivisione MP</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>Apertura della pagina in un&apos;app esterna...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>Punta e vai</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>Aperta</translation>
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
        <translation>Access point</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>Connesso tramite la rete %1</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Rete Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>Modifica access point</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>Modalità access point</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>Leggi le impostazioni predefinite dell&apos;AP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>Modifica stazione</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>Modalità stazione</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(Non disponibile)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>SSID e password distinguono tra maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Usa DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fisso</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>Leggi le impostazioni</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Impostazioni scritte</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>Scrittura delle impostazioni non riuscita</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>Impostazione Wi-Fi intermedia scritta.</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Ricollegare il Wi-Fi alla rete %1.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>lettura della modalità</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>lettura dell&apos;access point</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>lettura della stazione</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>scrittura della modalità</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>scrittura dell&apos;access point</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>scrittura della rete della stazione</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>scrittura dell&apos;indirizzo della stazione</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Il modulo Wi-Fi non ha dato una risposta utilizzabile (%1).</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Il modulo Wi-Fi non ha risposto (%1).</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>L&apos;esposizione deve essere un numero intero di secondi, almeno 1</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>La pausa deve essere un numero intero di secondi, almeno 1</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>Almeno 1 foto</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>Profondo cielo</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Sistema solare</translation>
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
        <translation>Asse1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Asse2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Oggetto attuale</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 non è un numero</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>Sincronizzazione rifiutata: la posizione non è un numero</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>Inseguimento rifiutato: la posizione dell&apos;obiettivo non è un numero</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>Inseguimento rifiutato: l&apos;obiettivo è troppo vicino al Sole</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>Inseguimento rifiutato: l&apos;obiettivo è fuori dai limiti di altezza</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>GoTo rifiutato: la posizione dell&apos;obiettivo non è un numero</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>Movimento rifiutato: la velocità non è un numero</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>Posizione di parcheggio</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>Parcheggio rifiutato: la posizione di parcheggio non è un numero</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>Dati di ibernazione eliminati</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>La montatura non risponde ed è stata disconnessa. Potrebbe ancora inseguire, muoversi o completare un GoTo secondo il suo ultimo comando: connettersi di nuovo per controllarla.</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>La montatura si è riavviata e ha perso la sua posizione: connettersi di nuovo. L&apos;inseguimento e ogni GoTo in corso sono stati fermati.</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>La montatura non ha confermato di essersi fermata alla disconnessione: potrebbe essere ancora in movimento. Controllare il telescopio e spegnere la montatura se si muove.</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>Il secondo asse era in movimento al momento della connessione della montatura ed è stato fermato.</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>Il primo asse era in movimento al momento della connessione della montatura ed è stato fermato.</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>La montatura era in movimento al momento della connessione ed è stata fermata.</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>Auto Home rifiutato: lo scostamento non è un numero</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>Traiettoria rifiutata: non può essere seguita</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>Traiettoria rifiutata: un punto non è un numero</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>Traiettoria rifiutata: un punto è troppo vicino al Sole</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>L&apos;allineamento automatico non è disponibile</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>GoTo rifiutato: l&apos;obiettivo è troppo vicino al Sole</translation>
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
        <translation>Avvio dell&apos;allineamento automatico {0}. {1} punti</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>Nella posizione iniziale approssimativa {0}. Inseguimento...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>Lettura del sensore {0}...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>Lettura del sensore {0} non riuscita</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>Sensore {0} a {1} gradi. Spostamento di {2} gradi...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>{0} saltato perché vicino al polo. ({1} gradi)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>Obiettivo a {0}. Puntamento...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>Attesa di {0} ms finché l&apos;inseguimento è stabile...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Obiettivo di Stellarium</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>Dati di allineamento e località caricati</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>Impossibile rilevare la modalità della montatura</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>Il modello di puntamento non corrisponde alla montatura</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>Modello di puntamento caricato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Altezza</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>AO/Dec</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AR/Dec</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Polare</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>Posizione a orologio</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Angolo orario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>LMST</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>GMST</source>
        <translation>TSG</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>Ora di Greenwich</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Allineamento</translation>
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
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Scheda motori</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>AR/Dec (data corrente)</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>AR/Dec (J2000)</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>AO/Dec (apparenti)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>Azimut/Altezza (apparenti)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>Sorge</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>Transito</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Tramonta</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>Sempre sopra l&apos;orizzonte</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>Sempre sotto l&apos;orizzonte</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Troppo vicino al Sole</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Altezza fuori dai limiti</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientamento del dispositivo</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>Mel e Maz non misurati. Eseguire prima un allineamento su 2 o 3 stelle.</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>Errore: impossibile leggere le coordinate degli assi</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>Stazionamento polare completato</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>Aggiornamento dei dati di allineamento non riuscito</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>Allineamento non riuscito: impossibile leggere la posizione della montatura</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>Allineamento non riuscito: una stella è troppo vicina al polo</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>Allineamento non riuscito: le stelle sono troppo vicine tra loro</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>Allineamento non riuscito: le stelle sono quasi opposte l&apos;una all&apos;altra</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>Allineamento non riuscito: queste stelle non determinano il modello di puntamento. Scegli altre stelle</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>Allineamento non riuscito: con queste stelle non si può misurare l&apos;errore di collimazione. Scegli stelle a declinazioni diverse</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>Allineamento non riuscito: le letture non corrispondono a queste stelle. Verifica che ogni stella fosse centrata</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Allineamento su 2 stelle</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Allineamento su 3 stelle</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Allineamento sulla stella più luminosa</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Allineamento Nord e livella</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>Allineamento su 1 stella</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>Scegliere la 1ª stella</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>Scegliere la 2ª stella</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>Scegliere la 3ª stella</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>Mettere in bolla il telescopio e puntarlo a nord.</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>Regolare la montatura in %s fino a portare la stella al centro dell&apos;oculare</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>azimut</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>latitudine</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>Scegliere la stella per lo stazionamento polare</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>La montatura non risponde</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>Sincronizzazione rifiutata: troppo vicino al polo per correggere il puntamento</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>Sincronizzazione rifiutata: non c&apos;è ancora un modello di puntamento</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>Sincronizzazione rifiutata: i punti non si adattano a un unico modello di puntamento</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>Non seguita: nessun punto è stato raggiungibile in tempo</translation>
    </message>
</context>
</TS>
