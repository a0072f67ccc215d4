<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Autre nom</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Désignation de Bayer</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Séparation (arcsec)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Position (deg)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Magnitude maximale</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Magnitude minimale</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Période (jours)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Numéro Messier</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Numéro Caldwell</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Numéro NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Numéro IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Distance (UA)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Distance au périhélie (UA)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricité</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Recherche terminée</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Réponse négative</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Réponse inattendue</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Impossible d&apos;ouvrir le port série</translation>
    </message>
</context>
</TS>
