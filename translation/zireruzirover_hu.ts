<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Más név</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Csillagkép</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Bayer-jelölés</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Szögtávolság (ívmásodperc)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Pozíciószög (fok)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Maximális fényesség</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Minimális fényesség</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Periódus (nap)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Messier-szám</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Caldwell-szám</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC-szám</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC-szám</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Távolság (CSE)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Napközelpont-távolság (CSE)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricitás</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>A keresés befejeződött</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Nem sikerült csatlakozni</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Elutasító válasz</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikációs hiba</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>A művelet megszakítva</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Váratlan válasz</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>A soros port nem nyitható meg</translation>
    </message>
</context>
</TS>
