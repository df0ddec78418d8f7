<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>Correction de la distorsion de l'objectif</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>Paramètres de l'objectif</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>Supprimer la distorsion</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>Décaler l'image</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>Paramètres de décalage</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>Boucler</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>Répéter le bord</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>Coordonnées polaires vers rectangulaires</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>Correction de la distorsion de perspective</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>Paramètres de perspective</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>Perspective verticale</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>Perspective horizontale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>Pincement</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>Paramètres de pincement</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>Coordonnées rectangulaires vers polaires</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>Distorsion en ondulations</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>Paramètres d'ondulation</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>Centre de l'ondulation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>Distorsion sphérique</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>Paramètres de sphérisation</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>Horizontal seulement</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>Vertical seulement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>Distorsion en tourbillon</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>Paramètres de tourbillon</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>Distorsion en vagues</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>Paramètres de vagues</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>Distorsion de verre</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>Dépoli</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Carrés</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>Cercles</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>Paramètres de verre</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>Forme de surface</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosité</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolFlood</name>
    <message>
        <source>Flood effect</source>
        <translation>Effet d'inondation</translation>
    </message>
</context>
<context>
    <name>KelvToolFloodWidgetClass</name>
    <message>
        <source>Flood Settings</source>
        <translation>Paramètres d'inondation</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Diffuse Quality</source>
        <translation>Qualité de diffusion</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindrops</name>
    <message>
        <source>Add rain drops</source>
        <translation>Ajouter des gouttes de pluie</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindropsWidgetClass</name>
    <message>
        <source>Raindrops Settings</source>
        <translation>Paramètres des gouttes de pluie</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Quantité d'eau</translation>
    </message>
    <message>
        <source>Size Spread</source>
        <translation>Dispersion de taille</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolShear</name>
    <message>
        <source>Shear distortion</source>
        <translation>Distorsion par cisaillement</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>The shear step was not used: %1.</source>
        <translation>L'étape de cisaillement n'a pas été utilisée : %1.</translation>
    </message>
    <message>
        <source>the stored shear curve is cut short</source>
        <translation>la courbe de cisaillement enregistrée est tronquée</translation>
    </message>
    <message>
        <source>the stored shear curve has %1 key points out of order or out of range</source>
        <translation>la courbe de cisaillement enregistrée a %1 points clés dans le désordre ou hors plage</translation>
    </message>
    <message>
        <source>the stored shear table holds a value out of range</source>
        <translation>la table de cisaillement enregistrée contient une valeur hors plage</translation>
    </message>
</context>
<context>
    <name>KelvToolShearWidgetClass</name>
    <message>
        <source>Shear Settings</source>
        <translation>Paramètres de cisaillement</translation>
    </message>
    <message>
        <source>Undefined Areas:</source>
        <translation>Zones non définies :</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>Enrouler</translation>
    </message>
    <message>
        <source>Repeat Edge Pixels</source>
        <translation>Répéter les pixels du bord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarks</name>
    <message>
        <source>Add Water Marks</source>
        <translation>Ajouter des traces d'eau</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarksWidgetClass</name>
    <message>
        <source>Watermarks Settings</source>
        <translation>Paramètres des traces d'eau</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>Quantité d'eau</translation>
    </message>
    <message>
        <source>Chaos</source>
        <translation>Chaos</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>Angle XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>Angle Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
