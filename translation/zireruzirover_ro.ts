<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Alt nume</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelație</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Desemnare Bayer</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Separare (arcsec)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Unghi de poziție (grade)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Magnitudine maximă</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Magnitudine minimă</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Perioadă (zile)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Număr Messier</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Număr Caldwell</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Număr NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Număr IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Distanță (UA)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Distanța la periheliu (UA)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricitate</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Se caută</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Căutare încheiată</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Se conectează</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Conectare imposibilă</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Răspuns negativ</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Eroare de comunicare</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operațiune anulată</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Răspuns neașteptat</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Portul serial nu poate fi deschis</translation>
    </message>
</context>
</TS>
