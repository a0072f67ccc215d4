<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>mount</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Other Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>星座</translation>
    </message>
    <message>
        <source>Bayer Designation</source>
        <translation>拜耳命名</translation>
    </message>
    <message>
        <source>Separation (arcsec)</source>
        <translation>角距（角秒）</translation>
    </message>
    <message>
        <source>Position (deg)</source>
        <translation>位置角（度）</translation>
    </message>
    <message>
        <source>Maximum Magnitude</source>
        <translation>最大星等</translation>
    </message>
    <message>
        <source>Minimum Magnitude</source>
        <translation>最小星等</translation>
    </message>
    <message>
        <source>Period (days)</source>
        <translation>周期（天）</translation>
    </message>
    <message>
        <source>Messier Number</source>
        <translation>梅西耶编号</translation>
    </message>
    <message>
        <source>Caldwell Number</source>
        <translation>科德韦尔编号</translation>
    </message>
    <message>
        <source>NGC Number</source>
        <translation>NGC 编号</translation>
    </message>
    <message>
        <source>IC Number</source>
        <translation>IC 编号</translation>
    </message>
    <message>
        <source>Distance (AU)</source>
        <translation>距离（AU）</translation>
    </message>
    <message>
        <source>Perihelion Distance (AU)</source>
        <translation>近日点距离（AU）</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>偏心率</translation>
    </message>
    <message>
        <source>Mirazon Voz</source>
        <translation>Mirazon Voz</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>Search finished</source>
        <translation>搜索完成</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Negative response</source>
        <translation>否定应答</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Unexpected response</source>
        <translation>意外应答</translation>
    </message>
    <message>
        <source>Cannot open serial port</source>
        <translation>无法打开串口</translation>
    </message>
</context>
</TS>
