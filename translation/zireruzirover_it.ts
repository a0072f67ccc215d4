<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Altro nome</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Costellazione</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Designazione di Bayer</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Separazione (secondi d&apos;arco)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Angolo di posizione (gradi)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Magnitudine massima</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Magnitudine minima</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Periodo (giorni)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Numero Messier</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Numero Caldwell</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Numero NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Numero IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Distanza (UA)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Distanza al perielio (UA)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Ricerca in corso</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Ricerca terminata</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Risposta negativa</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operazione annullata</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Risposta inattesa</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Impossibile aprire la porta seriale</translation>
    </message>
</context>
</TS>
