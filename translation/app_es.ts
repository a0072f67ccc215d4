<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>Buscador polar</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>Puesta en estación</translation>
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
        <translation>Control de cámara</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>Paso de ajuste</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0,125× sidérea</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0,25× sidérea</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0,5× sidérea</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0,75× sidérea</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sidérea</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>Encoder auxiliar</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>Velocidad de guiado AR/Az</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>Velocidad de guiado Dec/Alt</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>Modo de volteo meridiano</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>No (una vez)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>Forzado (una vez)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>Volteo meridiano en puntos de trayectoria</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>Umbral (grados)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>Introduzca un número entero de grados de 0 a 90</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>Observar el Sol</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>Compensación de alineación</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>Compensación de velocidad (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>Introduzca un número entero de ppm de -9999 a 9999</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>Introduzca minutos de arco de -18000.0 a 18000.0</translation>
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
        <translation>Inclinación (arcmin)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>Iniciar alineación</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>Alineación con 1 estrella</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Alineación con la estrella más brillante</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Alineación Norte y nivel</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Alineación con 2 estrellas</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Alineación con 3 estrellas</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>Muestras de sincronización</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>Restablecer alineación</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montura</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>¿Seguro que desea restablecer la alineación?</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>Límite superior de GoTo</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>Límite inferior de GoTo</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>Filtro de catálogo</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>Active el filtro de catálogo para ocultar del catálogo los objetos por debajo del límite inferior de GoTo.</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>Desplazamiento en Dec (grados)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>Introduzca un desplazamiento en Dec de -180 a 180 grados</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>Auto Home en curso ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>Auto Home no compatible</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation>AR/Acimut</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>Dec/Altura</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>No hay objetos</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>Grupos de exposición terminados</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Bulb</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>Grupos de exposición</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>Disparo Bulb</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>No hay datos de cometas. Descárguelos con «Actualizar» en el menú del catálogo (el embudo de arriba).</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>No hay objetos</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>Centrar manualmente</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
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
        <translation>Serie</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>Reintentos de envío</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>Tiempo de espera de lectura (ms)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>Servidor iniciado</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>Error al iniciar el servidor</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>Montura no conectada</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Ajustes de conexión</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>Conexión con la montura</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>Montura AZ/EQ</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>Usar EQ</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>Usar AZ</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>Conectar al abrir la app</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Buscar dispositivos</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fija</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>Baudios máx. de actualización</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>Conexión con esta app</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Puerto del protocolo de la app Mirazon (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Puerto del protocolo de comunicación Mirazon (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Puerto del protocolo Stellarium (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>No se encontraron puertos serie</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>Introduzca un número de catálogo de 1 a 10000</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>Ningún objeto con este número</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Más ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>Objetos de cielo profundo con nombre</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>Ahora no se permite el GoTo a este objeto: está fuera de los límites de altura o demasiado cerca del Sol.</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>Info de compensación de velocidad (±ppm)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>AutoAlign: seguimiento estable (ms)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>Probar puntos de trayectoria</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>Prueba de seguimiento AZ</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>Ritmo de envío de puntos de trayectoria</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>Ángulos con más precisión</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>Algoritmo PAE</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>Sin PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>Guardar fotos de la cámara</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Registro de depuración</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>Sin datos de compensación de velocidad: conéctese al controlador de motores de una montura</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>Sin datos de compensación de velocidad: la montura emulada no tiene controlador de motores</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>Grupo de exposición</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>Introduzca un número de fotos de 1 a 999999</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>Exposición (s)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>Introduzca la exposición en segundos, de 1 a 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>Pausa entre fotos (s)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>Introduzca la pausa en segundos, de 1 a 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>Montura</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>Datos de hibernación guardados. Ya puede apagar la montura. Si en lugar de ello mueve la montura, los datos de hibernación se borrarán.</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>Datos de hibernación guardados</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>No hay datos de hibernación</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>En la posición actual</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>En la posición de inicio</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>La hibernación guarda en la app el estado de la montura antes de apagarla.</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>Si lo desea, puede llevar la montura a su posición de inicio antes de hibernar.</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>No se puede leer la posición de la montura</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>Orientación del telescopio</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Orientación del dispositivo</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Acimut/Altura</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AR/Dec</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>Objetos cercanos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>Ubicación actualizada</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>Introduzca una magnitud de -99.0 a 99.0</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>Filtro de magnitud</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>Estrella más débil</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>Otro objeto más débil</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>Cielo profundo</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>Objetos del usuario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Altura fuera de los límites</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Demasiado cerca del Sol</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Apuntar y seguir</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>Compartir modelo de apuntado</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>Compartir mi modelo de apuntado</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>Mi alineación</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>Alineación predeterminada</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Puerto remoto</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>Modelo de apuntado de otro dispositivo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>Compartir modelo de apuntado</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>¿Cargar el modelo de apuntado de otro dispositivo y sobrescribir los datos locales?</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hemisferio norte</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Hemisferio sur</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>Reloj del buscador polar</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>Iluminación del buscador polar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>No se encontró ningún dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>Descarga del catálogo</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>Fuente: IAU Minor Planet Center</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>Hay datos de hibernación. ¿Restaurar el estado de la montura?</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>Modo de montura</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Modo altacimutal</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Modo ecuatorial</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>Peligro</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>No mire nunca directamente al Sol con su telescopio: le causaría daños oculares permanentes. Para observar el Sol, utilice un filtro solar adecuado, bien sujeto en la parte delantera del telescopio. Durante la observación solar, tape el buscador con su tapa o retírelo para protegerse de una exposición accidental. No utilice nunca un filtro solar de ocular ni use el telescopio para proyectar la luz solar sobre otra superficie: el calor acumulado en su interior dañaría los elementos ópticos del telescopio.</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>¿Confirma que desea permitir la observación del Sol?</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>Introduzca la suma como número entero</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>Entrenamiento PPEC</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>Tiempo de entrenamiento necesario</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Ajustes de conexión</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Wi-Fi de Mirazon</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>Límite de altura</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Holgura (backlash)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>Sistema solar</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>Estrellas con nombre</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Estrellas dobles</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Cometas</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>Para evitar lesiones oculares, observe el Sol solo con un telescopio solar certificado.</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>Calidad mínima</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>Sin muestras</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>Introduzca un número decimal, por ejemplo 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>Parámetro de seguimiento AZ</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>Eje 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>Eje 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>La trayectoria generada avanza en ángulo horario desde el AH inicial hasta el AH final y no se mueve en Dec.</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>Velocidad absoluta en AH (grados/s)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>Intervalo entre puntos (ms)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>AH inicial (grados)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>AH final (grados)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>Generar puntos de trayectoria de prueba y seguirlos.</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>Introduzca una velocidad mayor que 0 y de hasta 1000 grados por segundo</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>Introduzca un número entero de milisegundos, a partir de 1</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>Introduzca un ángulo horario de -180 a 180 grados</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>Cielo profundo</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planetas</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Estrellas dobles</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>Sin seguimiento</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sidéreo</translation>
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
        <translation>Apuntar y seguir</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>Reproducción PPEC</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>La reproducción tarda hasta %1 minutos en estabilizarse</translation>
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
        <translation>Esperando</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>Aviso: modo de volteo EQ manual</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1: introduzca unidades enteras de %2 a %3, minutos de 0 a 59 y segundos menores de 60</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Modo altacimutal</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Modo ecuatorial</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>Introduzca un número de %1 a %2</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Introduzca un número entero de %1 a %2</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>Modo nocturno</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>Margen del pie</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibración</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Mantener la pantalla encendida</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>Introduzca el nombre con el que guardar el objeto</translation>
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
        <translation>Eje1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Eje2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>No se puede leer la posición de la montura</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>Altura fuera de los límites</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nombre del objeto</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objeto actual</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>AR: introduzca horas de 0 a 24, minutos de 0 a 59 y segundos menores de 60</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>Dec: introduzca grados de -180 a 180, minutos de 0 a 59 y segundos menores de 60</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Eje1: introduzca grados de -540 a 540, minutos de 0 a 59 y segundos menores de 60</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Eje2: introduzca grados de -540 a 540, minutos de 0 a 59 y segundos menores de 60</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>Objetos celestes</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>Objetos terrestres</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>Lo mejor de esta noche</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>Compartir MA</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>Abriendo la página en una app externa...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>Apuntar e ir</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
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
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>Conectado a través de la red %1</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Red Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>Modificar punto de acceso</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>Modo punto de acceso</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>Leer ajustes predeterminados del PA</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>Modificar estación</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>Modo estación</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(No disponible)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>El SSID y la contraseña distinguen mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Usar DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fija</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>Leer ajustes</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>No se pudieron guardar los ajustes</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>Ajuste Wi-Fi intermedio guardado.</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Vuelva a conectar el Wi-Fi a la red %1.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>lectura del modo</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>lectura del punto de acceso</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>lectura de la estación</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>escritura del modo</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>escritura del punto de acceso</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>escritura de la red de la estación</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>escritura de la dirección de la estación</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>El módulo Wi-Fi no dio una respuesta utilizable (%1).</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>El módulo Wi-Fi no respondió (%1).</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>La exposición debe ser un número entero de segundos, como mínimo 1</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>La pausa debe ser un número entero de segundos, como mínimo 1</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>Al menos 1 foto</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>Cielo profundo</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Sistema solar</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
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
        <translation>Eje1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Eje2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objeto actual</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>Sincronización rechazada: la posición no es un número</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>Seguimiento rechazado: la posición del objetivo no es un número</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>Seguimiento rechazado: el objetivo está demasiado cerca del Sol</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>Seguimiento rechazado: el objetivo está fuera de los límites de altura</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>GoTo rechazado: la posición del objetivo no es un número</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>Movimiento rechazado: la velocidad no es un número</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>Posición de aparcado</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>Aparcado rechazado: la posición de aparcado no es un número</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>Datos de hibernación borrados</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>La montura no responde y se ha desconectado. Puede que siga haciendo el seguimiento, moviéndose o terminando un GoTo con su última orden: conecte de nuevo para controlarla.</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>La montura se reinició y perdió su posición: conecte de nuevo. El seguimiento y cualquier GoTo en curso se han detenido.</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>La montura no confirmó que se había detenido al desconectarla: puede que aún se esté moviendo. Compruebe el telescopio y apague la montura si se mueve.</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>El segundo eje se estaba moviendo al conectarse la montura y se ha detenido.</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>El primer eje se estaba moviendo al conectarse la montura y se ha detenido.</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>La montura se estaba moviendo al conectarse y se ha detenido.</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>Auto Home rechazado: el desplazamiento no es un número</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>Trayectoria rechazada: no se puede seguir</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>Trayectoria rechazada: un punto no es un número</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>Trayectoria rechazada: un punto está demasiado cerca del Sol</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>La alineación automática no está disponible</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>GoTo rechazado: el objetivo está demasiado cerca del Sol</translation>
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
        <translation>Inicio de la alineación automática {0}. {1} puntos</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>En la posición inicial aproximada {0}. Siguiendo...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>Leyendo el sensor de {0}...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>No se pudo leer el sensor de {0}</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>Sensor de {0} en {1} grados. Moviendo {2} grados...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>Se omite {0} por estar cerca del polo. ({1} grados)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>Objetivo en {0}. Moviendo...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>Esperando {0} ms hasta que el seguimiento sea estable...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Objetivo de Stellarium</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>Datos de alineación y ubicación cargados</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>No se puede detectar el modo de la montura</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>El modelo de apuntado no corresponde a la montura</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>Modelo de apuntado cargado</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Acimut/Altura</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>AH/Dec</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AR/Dec</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eje</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Polaris</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>Posición horaria</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Ángulo horario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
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
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>Hora de Greenwich</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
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
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Placa de motores</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>AH/Dec (aparente)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>Acimut/Altura (aparente)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>Orto</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>Tránsito</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Ocaso</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>Siempre sobre el horizonte</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>Siempre bajo el horizonte</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Demasiado cerca del Sol</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Altura fuera de los límites</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientación del dispositivo</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>No hay Mel ni Maz medidos. Realice primero una alineación con 2 o 3 estrellas.</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>Error: no se pueden leer las coordenadas de los ejes</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>Puesta en estación terminada</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>No se pudieron actualizar los datos de alineación</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>Error de alineación: no se pudo leer la posición de la montura</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>Error de alineación: una estrella está demasiado cerca del polo</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>Error de alineación: las estrellas están demasiado juntas</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>Error de alineación: las estrellas están casi opuestas entre sí</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>Error de alineación: estas estrellas no determinan el modelo de apuntado. Elija otras estrellas</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>Error de alineación: con estas estrellas no se puede medir el error de colimación. Elija estrellas de otras declinaciones</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>Error de alineación: las lecturas no corresponden a estas estrellas. Compruebe que cada estrella estaba centrada</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Alineación con 2 estrellas</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Alineación con 3 estrellas</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Alineación con la estrella más brillante</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Alineación Norte y nivel</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>Alineación con 1 estrella</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>Elija la 1.ª estrella</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>Elija la 2.ª estrella</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>Elija la 3.ª estrella</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>Nivele el telescopio y apúntelo al norte.</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>Ajuste la montura en %s hasta llevar la estrella al centro del ocular</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>acimut</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>latitud</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>Elija la estrella para la puesta en estación</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>La montura no responde</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>Sincronización rechazada: demasiado cerca del polo para corregir el apuntado</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>Sincronización rechazada: todavía no hay modelo de apuntado</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>Sincronización rechazada: las muestras no encajan en un mismo modelo de apuntado</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>No seguida: ningún punto se pudo alcanzar a tiempo</translation>
    </message>
</context>
</TS>
