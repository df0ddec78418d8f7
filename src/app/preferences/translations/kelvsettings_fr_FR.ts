<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Veuillez redémarrer Kelvari pour appliquer le réglage de langue.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Mettre à jour l'histogramme en temps réel.</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>Échantillonnage des pixels (5 000 à 1 000 000) :</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Activer l'amortissement lors du déplacement du canevas.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Coefficient d'amortissement (0 à 100) :</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Limite de taille d'image</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Largeur maximale :</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Hauteur maximale</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Nombre maximal de pixels</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> Mpixels</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Charger directement les fichiers Raw dans Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Réglages de Kelvari</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Thème</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Redémarrage requis)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Afficher les astuces au démarrage de Kelvari.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Afficher l'écran d'accueil au démarrage de Kelvari.</translation>
    </message>
</context>
</TS>