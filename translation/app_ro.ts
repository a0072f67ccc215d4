<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectSettingsPage</name>
    <message>
        <source>BLE</source>
        <extracomment>BLE is Bluetooth LE</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is below the altitude limit or near the Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At current position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At home position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MountPage</name>
    <message>
        <source>Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis 1: %1°   Axis 2: %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Correct the marked fields first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name to save the object under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA2 PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPA/WPA2 PSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start {0} auto align. {1} points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LMST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
