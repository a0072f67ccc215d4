<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
