<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Anderer Name</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Sternbild</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Bayer-Bezeichnung</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Abstand (Bogensek.)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Positionswinkel (Grad)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Maximale Helligkeit</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Minimale Helligkeit</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Periode (Tage)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Messier-Nummer</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Caldwell-Nummer</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC-Nummer</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC-Nummer</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Entfernung (AE)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Periheldistanz (AE)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Exzentrizität</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Suche beendet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Negative Antwort</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Unerwartete Antwort</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Serielle Schnittstelle kann nicht geöffnet werden</translation>
    </message>
</context>
</TS>
