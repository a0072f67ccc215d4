<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Otro nombre</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelación</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Designación de Bayer</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Separación (arcsec)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Ángulo de posición (grados)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Magnitud máxima</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Magnitud mínima</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Período (días)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Número Messier</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Número Caldwell</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Número NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Número IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Distancia (UA)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Distancia al perihelio (UA)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Búsqueda terminada</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Respuesta negativa</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Respuesta inesperada</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>No se puede abrir el puerto serie</translation>
    </message>
</context>
</TS>
