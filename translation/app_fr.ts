<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdvancedMenu</name>
    <message>
        <source>Polar Scope</source>
        <translation>Viseur polaire</translation>
    </message>
    <message>
        <source>Polar Alignment</source>
        <translation>Mise en station</translation>
    </message>
    <message>
        <source>Auto Home</source>
        <translation>Auto Home</translation>
    </message>
    <message>
        <source>PPEC</source>
        <translation>PPEC</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Commande de l&apos;appareil photo</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Tuning Resolution</source>
        <translation>Pas de réglage</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>0.125x Sidereal</source>
        <translation>0,125× sidérale</translation>
    </message>
    <message>
        <source>0.25x Sidereal</source>
        <translation>0,25× sidérale</translation>
    </message>
    <message>
        <source>0.5x Sidereal</source>
        <translation>0,5× sidérale</translation>
    </message>
    <message>
        <source>0.75x Sidereal</source>
        <translation>0,75× sidérale</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sidérale</translation>
    </message>
    <message>
        <source>Auxiliary Encoder</source>
        <translation>Codeur auxiliaire</translation>
    </message>
    <message>
        <source>Guiding Rate R.A./Az</source>
        <translation>Vitesse de guidage AD/Az</translation>
    </message>
    <message>
        <source>Guiding Rate Dec/Alt</source>
        <translation>Vitesse de guidage Déc/Haut</translation>
    </message>
    <message>
        <source>Flipping Mode</source>
        <translation>Mode de retournement</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>No (Once)</source>
        <translation>Non (une fois)</translation>
    </message>
    <message>
        <source>Forced (Once)</source>
        <translation>Forcé (une fois)</translation>
    </message>
    <message>
        <source>Trail Points Meridian Flip</source>
        <translation>Retournement au méridien des points de trajectoire</translation>
    </message>
    <message>
        <source>Threshold (Deg)</source>
        <translation>Seuil (degrés)</translation>
    </message>
    <message>
        <source>Enter a whole number of degrees from 0 to 90</source>
        <translation>Saisissez un nombre entier de degrés de 0 à 90</translation>
    </message>
    <message>
        <source>Observe Sun</source>
        <translation>Observer le Soleil</translation>
    </message>
    <message>
        <source>Alignment Compensation</source>
        <translation>Compensation d&apos;alignement</translation>
    </message>
    <message>
        <source>Speed Compensation (±ppm)</source>
        <translation>Compensation de vitesse (±ppm)</translation>
    </message>
    <message>
        <source>Enter a whole number of ppm from -9999 to 9999</source>
        <translation>Saisissez un nombre entier de ppm de -9999 à 9999</translation>
    </message>
</context>
<context>
    <name>AlignCompensationPage</name>
    <message>
        <source>Enter arc-minutes from -18000.0 to 18000.0</source>
        <translation>Saisissez des minutes d&apos;arc de -18000.0 à 18000.0</translation>
    </message>
    <message>
        <source>ID (arcmin)</source>
        <translation>ID (arcmin)</translation>
    </message>
    <message>
        <source>CH (arcmin)</source>
        <translation>CH (arcmin)</translation>
    </message>
    <message>
        <source>NP (arcmin)</source>
        <translation>NP (arcmin)</translation>
    </message>
    <message>
        <source>Mel (arcmin)</source>
        <translation>Mel (arcmin)</translation>
    </message>
    <message>
        <source>Maz (arcmin)</source>
        <translation>Maz (arcmin)</translation>
    </message>
    <message>
        <source>Tilt (arcmin)</source>
        <translation>Inclinaison (arcmin)</translation>
    </message>
</context>
<context>
    <name>AlignSelectionPage</name>
    <message>
        <source>Begin Alignment</source>
        <translation>Commencer l&apos;alignement</translation>
    </message>
</context>
<context>
    <name>AlignmentMenu</name>
    <message>
        <source>1-Star Alignment</source>
        <translation>Alignement sur 1 étoile</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Alignement sur l&apos;étoile la plus brillante</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Alignement Nord et niveau</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Alignement sur 2 étoiles</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Alignement sur 3 étoiles</translation>
    </message>
    <message>
        <source>Sync Samples</source>
        <translation>Points de synchronisation</translation>
    </message>
    <message>
        <source>Reset Alignment</source>
        <translation>Réinitialiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Monture</translation>
    </message>
    <message>
        <source>Are you sure you want to reset alignment?</source>
        <translation>Voulez-vous vraiment réinitialiser l&apos;alignement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>AltitudeLimitPage</name>
    <message>
        <source>Upper Go To Limit</source>
        <translation>Limite haute du GoTo</translation>
    </message>
    <message>
        <source>Lower Go To Limit</source>
        <translation>Limite basse du GoTo</translation>
    </message>
    <message>
        <source>Catalog Filter</source>
        <translation>Filtre du catalogue</translation>
    </message>
    <message>
        <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
        <translation>Activez le filtre du catalogue pour masquer les objets situés sous la limite basse du GoTo.</translation>
    </message>
</context>
<context>
    <name>AutoHomePage</name>
    <message>
        <source>Dec Offset (Deg)</source>
        <translation>Décalage en Déc (degrés)</translation>
    </message>
    <message>
        <source>Enter a Dec offset from -180 to 180 degrees</source>
        <translation>Saisissez un décalage en Déc de -180 à 180 degrés</translation>
    </message>
    <message>
        <source>Auto Home in progress ...</source>
        <translation>Auto Home en cours ...</translation>
    </message>
    <message>
        <source>Auto Home not supported</source>
        <translation>Auto Home non pris en charge</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>BacklashPage</name>
    <message>
        <source>R.A./Azimuth</source>
        <translation>AD/Azimut</translation>
    </message>
    <message>
        <source>Dec/Altitude</source>
        <translation>Déc/Hauteur</translation>
    </message>
</context>
<context>
    <name>BaseAstroListPage</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Aucun objet</translation>
    </message>
</context>
<context>
    <name>CameraControlPage</name>
    <message>
        <source>Groups exposure finished</source>
        <translation>Groupes de poses terminés</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation>Pose B</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Exposure Groups</source>
        <translation>Groupes de poses</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bulb Shutter</source>
        <translation>Déclenchement en pose B</translation>
    </message>
</context>
<context>
    <name>CatalogAstroListPage</name>
    <message>
        <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
        <translation>Aucune donnée de comètes. Téléchargez-les avec «&#xa0;Mettre à jour&#xa0;» dans le menu du catalogue (l&apos;entonnoir ci-dessus).</translation>
    </message>
    <message>
        <source>No objects</source>
        <translation>Aucun objet</translation>
    </message>
</context>
<context>
    <name>CenteringPage</name>
    <message>
        <source>Manually Center</source>
        <translation>Centrer manuellement</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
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
        <translation>Série</translation>
    </message>
    <message>
        <source>Resend Tries</source>
        <translation>Tentatives de renvoi</translation>
    </message>
    <message>
        <source>Read Timeout (ms)</source>
        <translation>Délai de lecture (ms)</translation>
    </message>
    <message>
        <source>Server started</source>
        <translation>Serveur démarré</translation>
    </message>
    <message>
        <source>Server start failed</source>
        <translation>Échec du démarrage du serveur</translation>
    </message>
    <message>
        <source>Mount not connected</source>
        <translation>Monture non connectée</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Connection to mount</source>
        <translation>Connexion à la monture</translation>
    </message>
    <message>
        <source>AZ/EQ Mode Mount</source>
        <translation>Monture AZ/EQ</translation>
    </message>
    <message>
        <source>Prompt Mode</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Use EQ</source>
        <translation>Utiliser EQ</translation>
    </message>
    <message>
        <source>Use AZ</source>
        <translation>Utiliser AZ</translation>
    </message>
    <message>
        <source>Connect on App Launch</source>
        <translation>Se connecter au lancement</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Émulateur</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Find Devices</source>
        <translation>Rechercher des appareils</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixe</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Max upgrade baud</source>
        <translation>Débit max. de mise à jour (bauds)</translation>
    </message>
    <message>
        <source>Connection to this app</source>
        <translation>Connexion à cette application</translation>
    </message>
    <message>
        <source>Mirazon App protocol port (TCP/UDP)</source>
        <translation>Port du protocole de l&apos;application Mirazon (TCP/UDP)</translation>
    </message>
    <message>
        <source>Mirazon Communication Protocol port (TCP)</source>
        <translation>Port du protocole de communication Mirazon (TCP)</translation>
    </message>
    <message>
        <source>Stellarium protocol port (TCP)</source>
        <translation>Port du protocole Stellarium (TCP)</translation>
    </message>
    <message>
        <source>No serial ports found</source>
        <translation>Aucun port série trouvé</translation>
    </message>
</context>
<context>
    <name>DebugLogPage</name>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DeepSkyMenu</name>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>Messier</translation>
    </message>
    <message>
        <source>Caldwell</source>
        <translation>Caldwell</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Enter a catalog number from 1 to 10000</source>
        <translation>Saisissez un numéro de catalogue de 1 à 10000</translation>
    </message>
    <message>
        <source>No object with this number</source>
        <translation>Aucun objet ne porte ce numéro</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>More ...</source>
        <translation>Plus ...</translation>
    </message>
    <message>
        <source>Named Deep Sky Objects</source>
        <translation>Objets du ciel profond nommés</translation>
    </message>
    <message>
        <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
        <translation>Le GoTo vers cet objet n&apos;est pas permis pour l&apos;instant&#xa0;: il est hors des limites de hauteur ou trop proche du Soleil.</translation>
    </message>
</context>
<context>
    <name>DevSettingPage</name>
    <message>
        <source>Speed Compensation (±ppm) info</source>
        <translation>Infos compensation de vitesse (±ppm)</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>AutoAlign Tracking Stable Ms</source>
        <translation>AutoAlign&#xa0;: suivi stable après (ms)</translation>
    </message>
    <message>
        <source>Test Trail Points</source>
        <translation>Tester les points de trajectoire</translation>
    </message>
    <message>
        <source>AZ Tracking Test</source>
        <translation>Test du suivi AZ</translation>
    </message>
    <message>
        <source>Trail Points send speed</source>
        <translation>Cadence d&apos;envoi des points de trajectoire</translation>
    </message>
    <message>
        <source>Angle string more precision</source>
        <translation>Angles plus précis</translation>
    </message>
    <message>
        <source>PAE Algorithm</source>
        <translation>Algorithme PAE</translation>
    </message>
    <message>
        <source>No PAE</source>
        <translation>Sans PAE</translation>
    </message>
    <message>
        <source>Save camera photos</source>
        <translation>Enregistrer les photos de l&apos;appareil</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Journal de débogage</translation>
    </message>
    <message>
        <source>No speed compensation details: connect to a mount&apos;s motor controller</source>
        <translation>Aucun détail de compensation de vitesse&#xa0;: connectez-vous au contrôleur moteur d&apos;une monture</translation>
    </message>
    <message>
        <source>No speed compensation details: the emulated mount has no motor controller</source>
        <translation>Aucun détail de compensation de vitesse&#xa0;: la monture émulée n&apos;a pas de contrôleur moteur</translation>
    </message>
</context>
<context>
    <name>ExposureGroupPage</name>
    <message>
        <source>Exposure Group</source>
        <translation>Groupe de poses</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Enter a number of photos from 1 to 999999</source>
        <translation>Saisissez un nombre de photos de 1 à 999999</translation>
    </message>
    <message>
        <source>Exposure (Sec)</source>
        <translation>Pose (s)</translation>
    </message>
    <message>
        <source>Enter the exposure in seconds, from 1 to 999999</source>
        <translation>Saisissez la durée de pose en secondes, de 1 à 999999</translation>
    </message>
    <message>
        <source>Photo Pause (Sec)</source>
        <translation>Pause entre photos (s)</translation>
    </message>
    <message>
        <source>Enter the pause in seconds, from 1 to 999999</source>
        <translation>Saisissez la pause en secondes, de 1 à 999999</translation>
    </message>
</context>
<context>
    <name>HibernatePage</name>
    <message>
        <source>Mount</source>
        <translation>Monture</translation>
    </message>
    <message>
        <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
        <translation>Données d&apos;hibernation enregistrées. Vous pouvez maintenant éteindre la monture. Si vous la déplacez à la place, les données d&apos;hibernation seront supprimées.</translation>
    </message>
    <message>
        <source>Hibernate data saved</source>
        <translation>Données d&apos;hibernation enregistrées</translation>
    </message>
    <message>
        <source>No hibernate data</source>
        <translation>Aucune donnée d&apos;hibernation</translation>
    </message>
    <message>
        <source>At current position</source>
        <translation>À la position actuelle</translation>
    </message>
    <message>
        <source>At home position</source>
        <translation>À la position de départ</translation>
    </message>
    <message>
        <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
        <translation>L&apos;hibernation enregistre l&apos;état de la monture dans l&apos;application avant que vous ne l&apos;éteigniez.</translation>
    </message>
    <message>
        <source>You can optionally move the mount to its home position before hibernating.</source>
        <translation>Vous pouvez, si vous le souhaitez, ramener la monture à sa position de départ avant l&apos;hibernation.</translation>
    </message>
</context>
<context>
    <name>IdentifyPage</name>
    <message>
        <source>Cannot read mount position</source>
        <translation>Impossible de lire la position de la monture</translation>
    </message>
    <message>
        <source>Telescope Orientation</source>
        <translation>Orientation du télescope</translation>
    </message>
    <message>
        <source>Device Orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Hauteur</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AD/Déc</translation>
    </message>
    <message>
        <source>Objects Nearby</source>
        <translation>Objets proches</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>InstructionStepPage</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>LocationUpdater</name>
    <message>
        <source>Location Updated</source>
        <translation>Position mise à jour</translation>
    </message>
</context>
<context>
    <name>MagnitudeLimitPage</name>
    <message>
        <source>Enter a magnitude from -99.0 to 99.0</source>
        <translation>Saisissez une magnitude de -99.0 à 99.0</translation>
    </message>
    <message>
        <source>Magnitude Filter</source>
        <translation>Filtre de magnitude</translation>
    </message>
    <message>
        <source>Faintest Star</source>
        <translation>Étoile la plus faible</translation>
    </message>
    <message>
        <source>Faintest Other</source>
        <translation>Autre objet le plus faible</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Deep Sky</source>
        <translation>Ciel profond</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>User Objects</source>
        <translation>Objets personnels</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>ObjectInfoPage</name>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Hauteur hors limites</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Trop proche du Soleil</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Pointer et suivre</translation>
    </message>
</context>
<context>
    <name>PMSharingPage</name>
    <message>
        <source>Pointing Model Sharing</source>
        <translation>Partage du modèle de pointage</translation>
    </message>
    <message>
        <source>Share my pointing model</source>
        <translation>Partager mon modèle de pointage</translation>
    </message>
    <message>
        <source>My alignment</source>
        <translation>Mon alignement</translation>
    </message>
    <message>
        <source>Default alignment</source>
        <translation>Alignement par défaut</translation>
    </message>
    <message>
        <source>Remote Port</source>
        <translation>Port distant</translation>
    </message>
    <message>
        <source>Pointing model from another device</source>
        <translation>Modèle de pointage d&apos;un autre appareil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Pointing model sharing</source>
        <translation>Partage du modèle de pointage</translation>
    </message>
    <message>
        <source>Load pointing model from another device and overwrite local data?</source>
        <translation>Charger le modèle de pointage d&apos;un autre appareil et écraser les données locales&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PolarScopeDrawing</name>
    <message>
        <source>Northern Hemisphere</source>
        <translation>Hémisphère nord</translation>
    </message>
    <message>
        <source>Southern Hemisphere</source>
        <translation>Hémisphère sud</translation>
    </message>
</context>
<context>
    <name>PolarScopePage</name>
    <message>
        <source>Polar Clock Utility</source>
        <translation>Horloge du viseur polaire</translation>
    </message>
    <message>
        <source>Polar Scope Illuminator</source>
        <translation>Éclairage du viseur polaire</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Éteint</translation>
    </message>
</context>
<context>
    <name>PopupConnect</name>
    <message>
        <source>No Device Found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupFilter</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Catalog Download</source>
        <translation>Téléchargement du catalogue</translation>
    </message>
    <message>
        <source>Last updated</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Source: IAU Minor Planet Center</source>
        <translation>Source&#xa0;: IAU Minor Planet Center</translation>
    </message>
</context>
<context>
    <name>PopupGoTo</name>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PopupLoadParkData</name>
    <message>
        <source>Hibernate data present. Restore state to mount?</source>
        <translation>Des données d&apos;hibernation existent. Restaurer l&apos;état de la monture&#xa0;?</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>PopupMountMode</name>
    <message>
        <source>Mount Mode</source>
        <translation>Mode de la monture</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Mode azimutal</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Mode équatorial</translation>
    </message>
</context>
<context>
    <name>PopupObsSun</name>
    <message>
        <source>Danger</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
        <translation>Ne regardez jamais directement le Soleil avec votre télescope&#xa0;: vous subiriez des lésions oculaires irréversibles. Pour observer le Soleil, utilisez un filtre solaire adapté, solidement fixé à l&apos;avant du télescope. Pendant l&apos;observation du Soleil, placez le bouchon sur le chercheur ou retirez-le afin d&apos;éviter toute exposition accidentelle. N&apos;utilisez jamais de filtre solaire d&apos;oculaire et ne vous servez jamais du télescope pour projeter la lumière du Soleil sur une autre surface&#xa0;: la chaleur accumulée à l&apos;intérieur endommagerait ses éléments optiques.</translation>
    </message>
    <message>
        <source>Confirm allowing Sun observation?</source>
        <translation>Confirmer l&apos;autorisation d&apos;observer le Soleil&#xa0;?</translation>
    </message>
    <message>
        <source>Enter the sum as a whole number</source>
        <translation>Saisissez la somme sous forme de nombre entier</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PpecPage</name>
    <message>
        <source>PPEC Training</source>
        <translation>Apprentissage PPEC</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>Pris en charge</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Training time required</source>
        <translation>Durée d&apos;apprentissage nécessaire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>User Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Connect Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <source>Mirazon Wi-Fi</source>
        <translation>Wi-Fi Mirazon</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu d&apos;observation</translation>
    </message>
    <message>
        <source>Altitude Limit</source>
        <translation>Limite de hauteur</translation>
    </message>
    <message>
        <source>Backlash</source>
        <translation>Jeu mécanique (backlash)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
</context>
<context>
    <name>StarMenu</name>
    <message>
        <source>Solar System</source>
        <translation>Système solaire</translation>
    </message>
    <message>
        <source>Named Star</source>
        <translation>Étoiles nommées</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Étoiles doubles</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>Comètes</translation>
    </message>
</context>
<context>
    <name>SunWarningBanner</name>
    <message>
        <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
        <translation>Pour éviter toute lésion oculaire, n&apos;observez le Soleil qu&apos;avec un télescope solaire certifié.</translation>
    </message>
</context>
<context>
    <name>SyncSamplesPage</name>
    <message>
        <source>Minimum Quality</source>
        <translation>Qualité minimale</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No Samples</source>
        <translation>Aucun point</translation>
    </message>
</context>
<context>
    <name>TestAZTrackingPage</name>
    <message>
        <source>Enter a decimal number, for example 0.05</source>
        <translation>Saisissez un nombre décimal, par exemple 0.05</translation>
    </message>
    <message>
        <source>AZ tracking parameter</source>
        <translation>Paramètre de suivi AZ</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>Axe 1</translation>
    </message>
    <message>
        <source>Axis 2</source>
        <translation>Axe 2</translation>
    </message>
</context>
<context>
    <name>TestTrailPointsPage</name>
    <message>
        <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
        <translation>La trajectoire générée avance en angle horaire de l&apos;AH de départ à l&apos;AH de fin, sans bouger en déclinaison.</translation>
    </message>
    <message>
        <source>HA Abs Rate (Deg/sec)</source>
        <translation>Vitesse absolue en AH (degrés/s)</translation>
    </message>
    <message>
        <source>Points interval (millisec)</source>
        <translation>Intervalle entre points (ms)</translation>
    </message>
    <message>
        <source>HA start (deg)</source>
        <translation>AH de départ (degrés)</translation>
    </message>
    <message>
        <source>HA end (deg)</source>
        <translation>AH de fin (degrés)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Make test trail points and track.</source>
        <translation>Créer des points de trajectoire de test et les suivre.</translation>
    </message>
    <message>
        <source>Enter a rate above 0, up to 1000 degrees per second</source>
        <translation>Saisissez une vitesse supérieure à 0, jusqu&apos;à 1000 degrés par seconde</translation>
    </message>
    <message>
        <source>Enter a whole number of milliseconds from 1</source>
        <translation>Saisissez un nombre entier de millisecondes, à partir de 1</translation>
    </message>
    <message>
        <source>Enter an hour angle from -180 to 180 degrees</source>
        <translation>Saisissez un angle horaire de -180 à 180 degrés</translation>
    </message>
</context>
<context>
    <name>TonightBestPage</name>
    <message>
        <source>Deep Sky</source>
        <translation>Ciel profond</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planètes</translation>
    </message>
    <message>
        <source>Double Star</source>
        <translation>Étoiles doubles</translation>
    </message>
</context>
<context>
    <name>TrackingPage</name>
    <message>
        <source>No Tracking</source>
        <translation>Sans suivi</translation>
    </message>
    <message>
        <source>Sidereal</source>
        <translation>Sidéral</translation>
    </message>
    <message>
        <source>Lunar</source>
        <translation>Lunaire</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solaire</translation>
    </message>
    <message>
        <source>Point and Track</source>
        <translation>Pointer et suivre</translation>
    </message>
    <message>
        <source>PPEC Playback</source>
        <translation>Lecture PPEC</translation>
    </message>
    <message>
        <source>Playback requires up to %1 minutes to become stable</source>
        <translation>La lecture met jusqu&apos;à %1 minutes à se stabiliser</translation>
    </message>
</context>
<context>
    <name>TrailPointsPopup</name>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Warning: manual EQ flipping mode</source>
        <translation>Attention&#xa0;: mode de retournement EQ manuel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UI_DmsInput</name>
    <message>
        <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
        <translation>%1&#xa0;: saisissez des unités entières de %2 à %3, des minutes de 0 à 59 et des secondes inférieures à 60</translation>
    </message>
</context>
<context>
    <name>UI_MainHeader</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Alt-Az Mode</source>
        <translation>Mode azimutal</translation>
    </message>
    <message>
        <source>Equatorial Mode</source>
        <translation>Mode équatorial</translation>
    </message>
</context>
<context>
    <name>UI_NumberField</name>
    <message>
        <source>Enter a number from %1 to %2</source>
        <translation>Saisissez un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>Enter a whole number from %1 to %2</source>
        <translation>Saisissez un nombre entier de %1 à %2</translation>
    </message>
</context>
<context>
    <name>UiBlockingMessage</name>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>UserInterfacePage</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Night Mode</source>
        <translation>Mode nuit</translation>
    </message>
    <message>
        <source>Footer Padding</source>
        <translation>Marge du pied de page</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>Vibration</translation>
    </message>
    <message>
        <source>Keep screen on</source>
        <translation>Garder l&apos;écran allumé</translation>
    </message>
</context>
<context>
    <name>UserObjectPage</name>
    <message>
        <source>Enter a name to save the object under</source>
        <translation>Saisissez le nom sous lequel enregistrer l&apos;objet</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>Axe1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Axe2</translation>
    </message>
    <message>
        <source>Cannot read mount position</source>
        <translation>Impossible de lire la position de la monture</translation>
    </message>
    <message>
        <source>Altitude out of limits</source>
        <translation>Hauteur hors limites</translation>
    </message>
    <message>
        <source>Object Name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objet actuel</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>GoTo</translation>
    </message>
    <message>
        <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
        <translation>AD&#xa0;: saisissez des heures de 0 à 24, des minutes de 0 à 59 et des secondes inférieures à 60</translation>
    </message>
    <message>
        <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
        <translation>Déc&#xa0;: saisissez des degrés de -180 à 180, des minutes de 0 à 59 et des secondes inférieures à 60</translation>
    </message>
    <message>
        <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Axe1&#xa0;: saisissez des degrés de -540 à 540, des minutes de 0 à 59 et des secondes inférieures à 60</translation>
    </message>
    <message>
        <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
        <translation>Axe2&#xa0;: saisissez des degrés de -540 à 540, des minutes de 0 à 59 et des secondes inférieures à 60</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>UserObjectsMenu</name>
    <message>
        <source>Celestial Objects</source>
        <translation>Objets célestes</translation>
    </message>
    <message>
        <source>Terrestrial Objects</source>
        <translation>Objets terrestres</translation>
    </message>
</context>
<context>
    <name>UtilityMenu</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Tonight&apos;s Best</source>
        <translation>Le meilleur de la nuit</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernation</translation>
    </message>
    <message>
        <source>PM Sharing</source>
        <translation>Partage du MP</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opening page in external app...</source>
        <translation>Ouverture de la page dans une application externe...</translation>
    </message>
    <message>
        <source>Point and Go</source>
        <translation>Viser et pointer</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
</context>
<context>
    <name>WifiConfigPage</name>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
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
        <translation>Point d&apos;accès</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Connected via %1 network</source>
        <translation>Connecté via le réseau %1</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Réseau Wi-Fi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Modify Access Point</source>
        <translation>Modifier le point d&apos;accès</translation>
    </message>
    <message>
        <source>Access Point Mode</source>
        <translation>Mode point d&apos;accès</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Read default AP settings</source>
        <translation>Lire les réglages par défaut du PA</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Modify Station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <source>Station Mode</source>
        <translation>Mode station</translation>
    </message>
    <message>
        <source>(Unavailable)</source>
        <translation>(Indisponible)</translation>
    </message>
    <message>
        <source>Both SSID and Password are case-sensitive</source>
        <translation>Le SSID et le mot de passe respectent la casse</translation>
    </message>
    <message>
        <source>Use DHCP</source>
        <translation>Utiliser DHCP</translation>
    </message>
    <message>
        <source>Fixed IP</source>
        <translation>IP fixe</translation>
    </message>
    <message>
        <source>Read settings</source>
        <translation>Lire les réglages</translation>
    </message>
    <message>
        <source>Settings written</source>
        <translation>Réglages enregistrés</translation>
    </message>
    <message>
        <source>Failed to write settings</source>
        <translation>Échec de l&apos;enregistrement des réglages</translation>
    </message>
    <message>
        <source>Intermediate Wi-Fi setting written.</source>
        <translation>Réglage Wi-Fi intermédiaire enregistré.</translation>
    </message>
    <message>
        <source>Please re-connect Wi-Fi to %1 network.</source>
        <translation>Veuillez reconnecter le Wi-Fi au réseau %1.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>reading the mode</source>
        <translation>lecture du mode</translation>
    </message>
    <message>
        <source>reading the access point</source>
        <translation>lecture du point d&apos;accès</translation>
    </message>
    <message>
        <source>reading the station</source>
        <translation>lecture de la station</translation>
    </message>
    <message>
        <source>writing the mode</source>
        <translation>écriture du mode</translation>
    </message>
    <message>
        <source>writing the access point</source>
        <translation>écriture du point d&apos;accès</translation>
    </message>
    <message>
        <source>writing the station&apos;s network</source>
        <translation>écriture du réseau de la station</translation>
    </message>
    <message>
        <source>writing the station&apos;s address</source>
        <translation>écriture de l&apos;adresse de la station</translation>
    </message>
    <message>
        <source>The Wi-Fi module gave no usable answer (%1).</source>
        <translation>Le module Wi-Fi n&apos;a pas donné de réponse exploitable (%1).</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer (%1).</source>
        <translation>Le module Wi-Fi n&apos;a pas répondu (%1).</translation>
    </message>
</context>
<context>
    <name>mount</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The exposure must be a whole number of seconds, at least 1</source>
        <translation>La pose doit être un nombre entier de secondes, au moins 1</translation>
    </message>
    <message>
        <source>The pause must be a whole number of seconds, at least 1</source>
        <translation>La pause doit être un nombre entier de secondes, au moins 1</translation>
    </message>
    <message>
        <source>At least 1 photo</source>
        <translation>Au moins 1 photo</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>DSO</source>
        <translation>Ciel profond</translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation>Système solaire</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>R.A.</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Axis1</source>
        <translation>Axe1</translation>
    </message>
    <message>
        <source>Axis2</source>
        <translation>Axe2</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Objet actuel</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Sync refused: the position is not a number</source>
        <translation>Synchronisation refusée&#xa0;: la position n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Tracking refused: the target position is not a number</source>
        <translation>Suivi refusé&#xa0;: la position de la cible n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Tracking refused: the target is too close to the Sun</source>
        <translation>Suivi refusé&#xa0;: la cible est trop proche du Soleil</translation>
    </message>
    <message>
        <source>Tracking refused: the target is outside the altitude limits</source>
        <translation>Suivi refusé&#xa0;: la cible est hors des limites de hauteur</translation>
    </message>
    <message>
        <source>Go-To refused: the target position is not a number</source>
        <translation>GoTo refusé&#xa0;: la position de la cible n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Slew refused: the speed is not a number</source>
        <translation>Déplacement refusé&#xa0;: la vitesse n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Park target</source>
        <translation>Position de parking</translation>
    </message>
    <message>
        <source>Park refused: the park position is not a number</source>
        <translation>Parking refusé&#xa0;: la position de parking n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Hibernate data removed</source>
        <translation>Données d&apos;hibernation supprimées</translation>
    </message>
    <message>
        <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
        <translation>La monture ne répond pas et a été déconnectée. Elle peut encore suivre, se déplacer ou terminer un GoTo selon sa dernière commande&#xa0;: reconnectez-la pour la commander.</translation>
    </message>
    <message>
        <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
        <translation>La monture a redémarré et a perdu sa position&#xa0;: reconnectez-la. Le suivi et tout GoTo en cours sont arrêtés.</translation>
    </message>
    <message>
        <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
        <translation>La monture n&apos;a pas confirmé son arrêt lors de la déconnexion&#xa0;: elle est peut-être encore en mouvement. Vérifiez le télescope et éteignez la monture si elle bouge.</translation>
    </message>
    <message>
        <source>The second axis was moving when the mount was connected and has been stopped.</source>
        <translation>Le second axe était en mouvement lors de la connexion de la monture et a été arrêté.</translation>
    </message>
    <message>
        <source>The first axis was moving when the mount was connected and has been stopped.</source>
        <translation>Le premier axe était en mouvement lors de la connexion de la monture et a été arrêté.</translation>
    </message>
    <message>
        <source>The mount was moving when it was connected and has been stopped.</source>
        <translation>La monture était en mouvement lors de la connexion et a été arrêtée.</translation>
    </message>
    <message>
        <source>Auto-home refused: the offset is not a number</source>
        <translation>Auto Home refusé&#xa0;: le décalage n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Trail refused: it cannot be followed</source>
        <translation>Trajectoire refusée&#xa0;: elle ne peut pas être suivie</translation>
    </message>
    <message>
        <source>Trail refused: a point is not a number</source>
        <translation>Trajectoire refusée&#xa0;: un point n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Trail refused: a point is too close to the Sun</source>
        <translation>Trajectoire refusée&#xa0;: un point est trop proche du Soleil</translation>
    </message>
    <message>
        <source>Automatic alignment is not available</source>
        <translation>L&apos;alignement automatique n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Go-To refused: the target is too close to the Sun</source>
        <translation>GoTo refusé&#xa0;: la cible est trop proche du Soleil</translation>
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
        <translation>Début de l&apos;alignement automatique {0}. {1} points</translation>
    </message>
    <message>
        <source>At rough initial position {0}. Tracking...</source>
        <translation>À la position initiale approximative {0}. Suivi...</translation>
    </message>
    <message>
        <source>Reading {0} sensor...</source>
        <translation>Lecture du capteur {0}...</translation>
    </message>
    <message>
        <source>Failed to read {0} sensor</source>
        <translation>Échec de la lecture du capteur {0}</translation>
    </message>
    <message>
        <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
        <translation>Capteur {0} à {1} degrés. Déplacement de {2} degrés...</translation>
    </message>
    <message>
        <source>Skipping {0} because near pole. ({1} deg)</source>
        <translation>{0} ignoré car proche du pôle. ({1} degrés)</translation>
    </message>
    <message>
        <source>Target at {0}. Slewing...</source>
        <translation>Cible à {0}. Déplacement...</translation>
    </message>
    <message>
        <source>Waiting {0} ms until tracking is stable...</source>
        <translation>Attente de {0} ms jusqu&apos;à la stabilisation du suivi...</translation>
    </message>
    <message>
        <source>Stellarium Target</source>
        <translation>Cible Stellarium</translation>
    </message>
    <message>
        <source>Alignment data and location loaded</source>
        <translation>Données d&apos;alignement et lieu chargés</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Cannot Connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Cannot detect mount mode</source>
        <translation>Impossible de détecter le mode de la monture</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Pointing model does not match mount</source>
        <translation>Le modèle de pointage ne correspond pas à la monture</translation>
    </message>
    <message>
        <source>Pointing model loaded</source>
        <translation>Modèle de pointage chargé</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Azimuth/Altitude</source>
        <translation>Azimut/Hauteur</translation>
    </message>
    <message>
        <source>H.A./Dec</source>
        <translation>AH/Déc</translation>
    </message>
    <message>
        <source>R.A./Dec</source>
        <translation>AD/Déc</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Polaris</source>
        <translation>Polaris</translation>
    </message>
    <message>
        <source>Clock Position</source>
        <translation>Position horaire</translation>
    </message>
    <message>
        <source>Hour Angle</source>
        <translation>Angle horaire</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>LMST</source>
        <translation>TSL</translation>
    </message>
    <message>
        <source>GMST</source>
        <translation>TSG</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>Greenwich Time</source>
        <translation>Heure de Greenwich</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Motor Board</source>
        <translation>Carte moteur</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>R.A./Dec (now)</source>
        <translation>AD/Déc (date)</translation>
    </message>
    <message>
        <source>R.A./Dec (J2000)</source>
        <translation>AD/Déc (J2000)</translation>
    </message>
    <message>
        <source>H.A./Dec (apparent)</source>
        <translation>AH/Déc (apparentes)</translation>
    </message>
    <message>
        <source>Azimuth/Altitude (apparent)</source>
        <translation>Azimut/Hauteur (apparentes)</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Rise Time</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Transit Time</source>
        <translation>Passage au méridien</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Always above horizon</source>
        <translation>Toujours au-dessus de l&apos;horizon</translation>
    </message>
    <message>
        <source>Always below horizon</source>
        <translation>Toujours sous l&apos;horizon</translation>
    </message>
    <message>
        <source>Too close to Sun</source>
        <translation>Trop proche du Soleil</translation>
    </message>
    <message>
        <source>Altitude outside of limits</source>
        <translation>Hauteur hors limites</translation>
    </message>
    <message>
        <source>Device orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
        <translation>Mel et Maz non mesurés. Effectuez d&apos;abord un alignement sur 2 ou 3 étoiles.</translation>
    </message>
    <message>
        <source>Error: Cannot read axis coordinates</source>
        <translation>Erreur&#xa0;: impossible de lire les coordonnées des axes</translation>
    </message>
    <message>
        <source>Polar alignment finished</source>
        <translation>Mise en station terminée</translation>
    </message>
    <message>
        <source>Failed to update alignment data</source>
        <translation>Échec de la mise à jour des données d&apos;alignement</translation>
    </message>
    <message>
        <source>Alignment failed: the mount position could not be read</source>
        <translation>Échec de l&apos;alignement : impossible de lire la position de la monture</translation>
    </message>
    <message>
        <source>Alignment failed: a star is too close to the pole</source>
        <translation>Échec de l&apos;alignement : une étoile est trop proche du pôle</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are too close together</source>
        <translation>Échec de l&apos;alignement : les étoiles sont trop proches les unes des autres</translation>
    </message>
    <message>
        <source>Alignment failed: the stars are almost opposite each other</source>
        <translation>Échec de l&apos;alignement : les étoiles sont presque opposées</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
        <translation>Échec de l&apos;alignement : ces étoiles ne suffisent pas à déterminer le modèle de pointage. Choisissez d&apos;autres étoiles</translation>
    </message>
    <message>
        <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
        <translation>Échec de l&apos;alignement : ces étoiles ne permettent pas de mesurer l&apos;erreur de collimation. Choisissez des étoiles à d&apos;autres déclinaisons</translation>
    </message>
    <message>
        <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
        <translation>Échec de l&apos;alignement : les mesures ne correspondent pas à ces étoiles. Vérifiez que chaque étoile était centrée</translation>
    </message>
    <message>
        <source>2-Star Alignment</source>
        <translation>Alignement sur 2 étoiles</translation>
    </message>
    <message>
        <source>3-Star Alignment</source>
        <translation>Alignement sur 3 étoiles</translation>
    </message>
    <message>
        <source>Brightest Star Alignment</source>
        <translation>Alignement sur l&apos;étoile la plus brillante</translation>
    </message>
    <message>
        <source>North-Level Alignment</source>
        <translation>Alignement Nord et niveau</translation>
    </message>
    <message>
        <source>1-Star Alignment</source>
        <translation>Alignement sur 1 étoile</translation>
    </message>
    <message>
        <source>Choose 1st Star</source>
        <translation>Choisissez la 1re étoile</translation>
    </message>
    <message>
        <source>Choose 2nd Star</source>
        <translation>Choisissez la 2e étoile</translation>
    </message>
    <message>
        <source>Choose 3rd Star</source>
        <translation>Choisissez la 3e étoile</translation>
    </message>
    <message>
        <source>Level your telescope and point it to north.</source>
        <translation>Mettez le télescope à niveau et orientez-le vers le nord.</translation>
    </message>
    <message>
        <source>Adjust %s of mount to bring star to center of eyepiece</source>
        <translation>Réglez la monture en %s pour amener l&apos;étoile au centre de l&apos;oculaire</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <translation>azimut</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>latitude</translation>
    </message>
    <message>
        <source>Choose Polar Align Star</source>
        <translation>Choisissez l&apos;étoile de mise en station</translation>
    </message>
    <message>
        <source>The mount does not answer</source>
        <translation>La monture ne répond pas</translation>
    </message>
    <message>
        <source>Sync refused: too near the pole to correct the pointing</source>
        <translation>Synchronisation refusée&#xa0;: trop près du pôle pour corriger le pointage</translation>
    </message>
    <message>
        <source>Sync refused: there is no pointing model yet</source>
        <translation>Synchronisation refusée&#xa0;: il n&apos;y a pas encore de modèle de pointage</translation>
    </message>
    <message>
        <source>Sync refused: the samples do not fit one pointing model</source>
        <translation>Synchronisation refusée&#xa0;: les points ne correspondent pas à un même modèle de pointage</translation>
    </message>
    <message>
        <source>Not followed: no point could be reached in time</source>
        <translation>Non suivie&#xa0;: aucun point n&apos;a pu être atteint à temps</translation>
    </message>
</context>
</TS>
