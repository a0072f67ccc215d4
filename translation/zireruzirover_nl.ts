<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Andere naam</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Sterrenbeeld</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Bayer-aanduiding</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Scheiding (boogseconden)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Positiehoek (graden)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Maximale magnitude</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Minimale magnitude</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Periode (dagen)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Messiernummer</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Caldwellnummer</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC-nummer</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC-nummer</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Afstand (AE)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Periheliumafstand (AE)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Zoeken voltooid</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Kan geen verbinding maken</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Negatief antwoord</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Bewerking geannuleerd</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Onverwacht antwoord</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Kan de seriële poort niet openen</translation>
    </message>
</context>
</TS>
