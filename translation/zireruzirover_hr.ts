<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Drugi naziv</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Zviježđe</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Bayerova oznaka</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Razmak (lučne sekunde)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Pozicijski kut (stupnjevi)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Najveća magnituda</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Najmanja magnituda</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Period (dani)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Messierov broj</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Caldwellov broj</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC broj</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC broj</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Udaljenost (AJ)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Udaljenost perihela (AJ)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Ekscentricitet</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Traženje</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Traženje završeno</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Povezivanje</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Povezivanje nije moguće</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Negativan odgovor</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Pogreška u komunikaciji</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Radnja otkazana</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Neočekivan odgovor</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Nije moguće otvoriti serijski priključak</translation>
    </message>
</context>
</TS>
