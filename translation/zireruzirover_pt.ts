<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>Outro nome</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelação</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>Designação de Bayer</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>Separação (arcsec)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>Ângulo de posição (graus)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>Magnitude máxima</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>Magnitude mínima</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>Período (dias)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>Número Messier</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>Número Caldwell</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>Número NGC</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>Número IC</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>Distância (UA)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>Distância do periélio (UA)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidade</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Procurando</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>Busca concluída</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>Resposta negativa</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Erro de comunicação</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>Resposta inesperada</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>Não foi possível abrir a porta serial</translation>
    </message>
</context>
</TS>
