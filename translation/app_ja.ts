<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>別名</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>バイエル符号</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>離角 (秒角)</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>位置角 (度)</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>最大等級</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>最小等級</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>周期 (日)</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>メシエ番号</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>コールドウェル番号</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC番号</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC番号</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>距離 (AU)</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>近日点距離 (AU)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>離心率</translation>
    </message>
</context>
</TS>
