<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Location</name>
    <message>
        <source>No Location Sensor</source>
        <translation>Nincs helyérzékelő</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Nincs engedély</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Nincs jel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Use Location Sensor</source>
        <translation>Helyérzékelő használata</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Földrajzi szélesség</translation>
    </message>
    <message>
        <source>N</source>
        <translation>É</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Földrajzi hosszúság</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>E</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Magasság (m)</translation>
    </message>
</context>
<context>
    <name>Location_DmsInput</name>
    <message>
        <source>Latitude</source>
        <translation>Földrajzi szélesség</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Földrajzi hosszúság</translation>
    </message>
</context>
<context>
    <name>Location_SignInput</name>
    <message>
        <source>North</source>
        <translation>Észak</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Nyugat</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Dél</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Kelet</translation>
    </message>
</context>
<context>
    <name>LogPane</name>
    <message>
        <source>Log</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>Telk::PolarScopeInfo</name>
    <message>
        <source>Local longitude</source>
        <translation>Helyi földrajzi hosszúság</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Helyi idő</translation>
    </message>
    <message>
        <source>Polaris Position </source>
        <translation>A Sarkcsillag helyzete </translation>
    </message>
    <message>
        <source>Octans Position</source>
        <translation>Az Octans helyzete</translation>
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
        <translation>É</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>ÉK</translation>
    </message>
    <message>
        <source>E</source>
        <translation>K</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>DK</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>DNy</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>ÉNy</translation>
    </message>
</context>
</TS>
