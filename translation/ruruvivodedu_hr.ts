<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>Location</name>
    <message>
        <source>No Location Sensor</source>
        <translation>Nema senzora lokacije</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Nema dopuštenja</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Nema signala</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokacija</translation>
    </message>
    <message>
        <source>Use Location Sensor</source>
        <translation>Koristi senzor lokacije</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Zemljopisna širina</translation>
    </message>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
    <message>
        <source>S</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Zemljopisna dužina</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>E</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Nadmorska visina (m)</translation>
    </message>
</context>
<context>
    <name>Location_DmsInput</name>
    <message>
        <source>Latitude</source>
        <translation>Zemljopisna širina</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Zemljopisna dužina</translation>
    </message>
</context>
<context>
    <name>Location_SignInput</name>
    <message>
        <source>North</source>
        <translation>Sjever</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Zapad</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Jug</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Istok</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Log</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
</context>
<context>
    <name>Telk::PolarScopeInfo</name>
    <message>
        <source>Local longitude</source>
        <translation>Lokalna zemljopisna dužina</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Lokalno vrijeme</translation>
    </message>
    <message>
        <source>Polaris Position </source>
        <translation>Položaj Sjevernjače </translation>
    </message>
    <message>
        <source>Octans Position</source>
        <translation>Položaj Oktanta</translation>
    </message>
</context>
<context>
    <name>cardinal_direction</name>
    <message>
        <source>%1°%2′%3</source>
        <translation>%1°%2′%3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>S</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>E</source>
        <translation>I</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>JI</translation>
    </message>
    <message>
        <source>S</source>
        <translation>J</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>JZ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>SZ</translation>
    </message>
</context>
</TS>
