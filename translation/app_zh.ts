<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>极轴镜</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>极轴校准</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>自动归位</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>相机控制</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>微调精度</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0.125× 恒星速</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0.25× 恒星速</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0.5× 恒星速</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0.75× 恒星速</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>恒星速</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>辅助编码器</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>导星速率 赤经/方位</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>导星速率 赤纬/高度</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>中天翻转模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>不翻转（一次）</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>强制翻转（一次）</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>轨迹点中天翻转</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>阈值（度）</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>请输入 0 到 90 之间的整数度数</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>观测太阳</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>校准补偿</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>速度补偿（±ppm）</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>请输入 -9999 到 9999 之间的整数 ppm</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>请输入 -18000.0 到 18000.0 之间的角分值</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID（角分）</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH（角分）</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP（角分）</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel（角分）</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz（角分）</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>倾斜（角分）</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>开始校准</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>单星校准</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>最亮星校准</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>指北水平校准</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>双星校准</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>三星校准</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>同步样本</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>重置校准</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>支架</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>确定要重置校准吗？</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>指向高度上限</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>指向高度下限</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>星表过滤</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>启用星表过滤后，低于指向高度下限的天体将不在星表中显示。</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>赤纬偏移（度）</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>请输入 -180 到 180 度之间的赤纬偏移</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>正在自动归位 ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>不支持自动归位</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation>赤经/方位</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>赤纬/高度</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>无天体</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>曝光组拍摄完成</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>B门</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>曝光组</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>张数</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>B门快门</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>没有彗星数据。请在星表菜单（上方的漏斗图标）中点击“更新”下载。</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>无天体</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>手动居中</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
</context>
<context>
    <name>ConnectSettingsPage</name>
    <message>
        <source>BLE</source>
        <extracomment>BLE is Bluetooth LE</extracomment>
        <translation>BLE</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>重发次数</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>读取超时（毫秒）</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>服务器已启动</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>服务器启动失败</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>支架未连接</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>连接支架</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>AZ/EQ 双模式支架</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>每次询问</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>使用 EQ</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>使用 AZ</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>启动应用时连接</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>模拟器</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>搜索设备</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>最高提速波特率</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>连接本应用</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Mirazon 应用协议端口（TCP/UDP）</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Mirazon 通信协议端口（TCP）</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Stellarium 协议端口（TCP）</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>未找到串口</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>星表</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>梅西耶</translation>
    </message>
    <message>
        <source>Caldwell</source>
        <translation>科德韦尔</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>请输入 1 到 10000 之间的星表编号</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>没有此编号的天体</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>更多 ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>有名称的深空天体</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>当前无法指向此天体：它超出高度限制或太靠近太阳。</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>速度补偿（±ppm）说明</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>自动校准跟踪稳定时间（毫秒）</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>测试轨迹点</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>AZ 跟踪测试</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>轨迹点发送速度</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>角度显示更高精度</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>PAE 算法</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>不使用 PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>保存相机照片</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>调试日志</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>无速度补偿详情：请连接支架的电机控制器</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>无速度补偿详情：模拟支架没有电机控制器</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>曝光组</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>张数</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>请输入 1 到 999999 之间的张数</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>曝光（秒）</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>请输入曝光秒数，范围 1 到 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>拍摄间隔（秒）</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>请输入间隔秒数，范围 1 到 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>支架</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>休眠数据已保存。现在可以关闭支架电源。如果不关机而是移动支架，休眠数据将被删除。</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>休眠数据已保存</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>无休眠数据</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>在当前位置</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>在原点位置</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>休眠会在关闭支架电源前将支架状态保存到应用中。</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>休眠前可以选择先将支架移回原点位置。</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>无法读取支架位置</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>望远镜指向</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>设备指向</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>方位/高度</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>赤经/赤纬</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>附近天体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>位置已更新</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>请输入 -99.0 到 99.0 之间的星等</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>星等过滤</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>恒星极限星等</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>其他天体极限星等</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星体</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>深空</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>自定义目标</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>高度超出限制</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>太靠近太阳</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>指向并跟踪</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>指向模型共享</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>共享我的指向模型</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>我的校准</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>默认校准</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>远程端口</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>来自其他设备的指向模型</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>指向模型共享</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>从其他设备加载指向模型并覆盖本地数据？</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>北半球</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>南半球</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>极轴时钟</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>极轴镜照明</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>未找到设备</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>星等</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>星表下载</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>上次更新</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>来源：IAU 小行星中心</translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>存在休眠数据。是否将状态恢复到支架？</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>支架模式</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>经纬仪模式</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>赤道仪模式</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>危险</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>切勿用望远镜直接观看太阳，否则会造成永久性眼睛损伤。观看太阳时，请使用牢固安装在望远镜前端的合格太阳滤光片。观测太阳时，请给寻星镜盖上防尘盖或将其取下，以免意外受到阳光照射。切勿使用目镜式太阳滤光片，也切勿用望远镜将阳光投射到其他表面上，镜筒内部积聚的热量会损坏望远镜的光学元件。</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>确认允许观测太阳？</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>请以整数输入两数之和</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>PPEC 训练</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>所需训练时间</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>用户界面</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Mirazon Wi-Fi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>高度限制</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>回差</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>太阳系</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>命名恒星</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>双星</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>彗星</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>为避免眼睛受伤，请仅使用经过认证的太阳望远镜观看太阳。</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>最低质量</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>样本</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>无样本</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>请输入小数，例如 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>AZ 跟踪参数</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>轴 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>轴 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>生成的轨迹沿时角从起始时角移动到结束时角，赤纬保持不变。</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>时角速率绝对值（度/秒）</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>点间隔（毫秒）</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>起始时角（度）</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>结束时角（度）</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>生成测试轨迹点并跟踪。</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>请输入大于 0、不超过 1000 的速率（度/秒）</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>请输入不小于 1 的整数毫秒数</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>请输入 -180 到 180 度之间的时角</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>深空</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>行星</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>双星</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>不跟踪</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>恒星速</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>月球速</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>太阳速</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>指向并跟踪</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>PPEC 回放</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>回放最多需要 %1 分钟才能稳定</translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪中</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>警告：EQ 手动翻转模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1：请输入 %2 到 %3 的整数单位、0 到 59 的分和小于 60 的秒</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>经纬仪模式</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>赤道仪模式</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>请输入 %1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>请输入 %1 到 %2 之间的整数</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>夜间模式</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>底栏边距</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>保持屏幕常亮</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>请输入保存目标所用的名称</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>赤经</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>赤纬</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>轴1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>轴2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>无法读取支架位置</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>高度超出限制</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>当前目标</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>指向</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>赤经：请输入 0 到 24 的小时、0 到 59 的分和小于 60 的秒</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>赤纬：请输入 -180 到 180 的度、0 到 59 的分和小于 60 的秒</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>轴1：请输入 -540 到 540 的度、0 到 59 的分和小于 60 的秒</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>轴2：请输入 -540 到 540 的度、0 到 59 的分和小于 60 的秒</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>天体目标</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>地面目标</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>今晚最佳</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>指向模型共享</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>正在用外部应用打开页面...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>设备指向</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别天体</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>开放</translation>
    </message>
    <message>
        <source>WPA PSK</source>
        <translation>WPA PSK</translation>
    </message>
    <message>
        <source>WPA2 PSK</source>
        <translation>WPA2 PSK</translation>
    </message>
    <message>
        <source>WPA/WPA2 PSK</source>
        <translation>WPA/WPA2 PSK</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>已通过 %1 网络连接</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Wi-Fi 网络</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>修改接入点</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>接入点模式</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>读取默认接入点设置</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>修改客户端</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>客户端模式</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>（不可用）</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>SSID 和密码均区分大小写</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>使用 DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>读取设置</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>设置已写入</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>写入设置失败</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>已写入临时 Wi-Fi 设置。</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>请将 Wi-Fi 重新连接到 %1 网络。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>读取模式</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>读取接入点</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>读取客户端</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>写入模式</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>写入接入点</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>写入客户端网络</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>写入客户端地址</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Wi-Fi 模块没有给出可用的应答（%1）。</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Wi-Fi 模块没有应答（%1）。</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>曝光时间必须为整数秒，至少 1 秒</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>间隔时间必须为整数秒，至少 1 秒</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>至少 1 张</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>恒星</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>深空天体</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>太阳系</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>星等</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>赤经</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>赤纬</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>轴1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>轴2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>当前目标</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>同步被拒绝：位置不是数字</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>跟踪被拒绝：目标位置不是数字</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>跟踪被拒绝：目标太靠近太阳</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>跟踪被拒绝：目标超出高度限制</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>指向被拒绝：目标位置不是数字</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>转动被拒绝：速度不是数字</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>停放位置</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>停放被拒绝：停放位置不是数字</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>休眠数据已删除</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>支架无响应，已断开连接。它可能仍按最后一条指令跟踪、转动或完成指向：请重新连接以控制它。</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>支架已重启并丢失了位置：请重新连接。跟踪和指向已停止。</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>断开连接时支架未确认已停止：它可能仍在移动。请检查望远镜，如仍在移动请关闭支架电源。</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>连接时支架的第二轴正在移动，已被停止。</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>连接时支架的第一轴正在移动，已被停止。</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>连接时支架正在移动，已被停止。</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>自动归位被拒绝：偏移量不是数字</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>轨迹被拒绝：无法跟随</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>轨迹被拒绝：有点不是数字</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>轨迹被拒绝：有点太靠近太阳</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>自动校准不可用</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>指向被拒绝：目标太靠近太阳</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>AZ</source>
        <translation>AZ</translation>
    </message>
    <message>
        <source>Start {0} auto align. {1} points</source>
        <translation>开始 {0} 自动校准，共 {1} 个点</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>已到达大致初始位置 {0}。正在跟踪...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>正在读取 {0} 传感器...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>读取 {0} 传感器失败</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>传感器 {0} 读数 {1} 度。正在转动 {2} 度...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>{0} 靠近极点，已跳过。（{1} 度）</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>目标位于 {0}。正在转动...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>等待 {0} 毫秒，直到跟踪稳定...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Stellarium 目标</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>已加载校准数据和位置</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>无法检测支架模式</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>指向模型与支架不匹配</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>指向模型已加载</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>方位/高度</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>时角/赤纬</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>赤经/赤纬</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>北极星</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>时钟位置</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>时角</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>LMST</source>
        <translation>LMST</translation>
    </message>
    <message>
        <source>GMST</source>
        <translation>GMST</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>格林尼治时间</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>NP</translation>
    </message>
    <message>
        <source>Mel</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>Maz</source>
        <translation>Maz</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>电机板</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>赤经/赤纬（当前历元）</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>赤经/赤纬（J2000）</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>时角/赤纬（视位置）</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>方位/高度（视位置）</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>升起时间</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>中天时间</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>落下时间</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>始终在地平线以上</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>始终在地平线以下</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>太靠近太阳</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>高度超出限制</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>设备方向</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>没有 Mel 和 Maz 的测量值。请进行双星或三星校准。</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>错误：无法读取轴坐标</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>极轴校准完成</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>更新校准数据失败</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>校准失败：无法读取支架位置</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>校准失败：有一颗星离天极太近</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>校准失败：所选的星彼此太近</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>校准失败：所选的星几乎彼此相对</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>校准失败：这些星无法确定指向模型。请选择其他星</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>校准失败：这些星无法测定准直误差。请选择赤纬不同的星</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>校准失败：读数与这些星不符。请检查每颗星是否都已居中</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>双星校准</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>三星校准</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>最亮星校准</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>指北水平校准</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>单星校准</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>选择第 1 颗星</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>选择第 2 颗星</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>选择第 3 颗星</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>请将望远镜调至水平并指向正北。</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>调整支架的%s，使星点移到目镜视场中心</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>方位</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>纬度</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>选择极轴校准星</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>支架无响应</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>同步被拒绝：离天极太近，无法修正指向</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>同步被拒绝：尚无指向模型</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>同步被拒绝：样本不符合同一个指向模型</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>未跟随：没有能及时到达的点</translation>
    </message>
</context>
</TS>
