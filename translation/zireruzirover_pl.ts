<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Inna nazwa</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Gwiazdozbiór</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Oznaczenie Bayera</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Separacja (″)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Kąt pozycyjny (stopnie)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Jasność maksymalna</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Jasność minimalna</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Okres (dni)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Numer Messiera</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Numer Caldwella</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Numer NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Numer IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Odległość (au)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Odległość peryhelium (au)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Mimośród</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Wyszukiwanie zakończone</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Nie można połączyć</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Odpowiedź odmowna</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operacja anulowana</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Nieoczekiwana odpowiedź</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Nie można otworzyć portu szeregowego</translation>
    </message>
</context>
</TS>
