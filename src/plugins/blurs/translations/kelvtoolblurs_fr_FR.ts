<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolAddNoise</name>
    <message>
        <source>Add gaussian or white noise to a layer</source>
        <translation>Ajouter un bruit gaussien ou blanc à un calque</translation>
    </message>
</context>
<context>
    <name>KelvToolAddNoiseWidgetClass</name>
    <message>
        <source>Add Noise Settings</source>
        <translation>Paramètres de l&apos;ajout de bruit</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gaussienne</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Monochromatique</translation>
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
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>Diffusion</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>Paramètres de la diffusion</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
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
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>Estampage</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>Paramètres de l&apos;estampage</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>Distance</translation>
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
    <name>KelvToolKNN</name>
    <message>
        <source>Apply K-Nearet Neibors denoisng</source>
        <translation>Réduire le bruit par K plus proches voisins (KNN)</translation>
    </message>
</context>
<context>
    <name>KelvToolKNNWidgetClass</name>
    <message>
        <source>KNN Settings</source>
        <translation>Paramètres KNN</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mélange</translation>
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
    <name>KelvToolLuminanceDenoise</name>
    <message>
        <source>Luminance Denoising</source>
        <translation>Réduction du bruit de luminance</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidgetClass</name>
    <message>
        <source>Luminance Denoise Settings</source>
        <translation>Paramètres de réduction du bruit de luminance</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Edge Tolerance:</source>
        <translation>Tolérance des contours :</translation>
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
    <name>KelvToolMedian</name>
    <message>
        <source>Median filter</source>
        <translation>Médiane</translation>
    </message>
</context>
<context>
    <name>KelvToolMedianWidgetClass</name>
    <message>
        <source>Median Settings</source>
        <translation>Paramètres de la médiane</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chrominance</translation>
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
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>Mosaïque</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>Paramètres de la mosaïque</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>Flou de mouvement</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>Paramètres du flou de mouvement</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
    <name>KelvToolNLM</name>
    <message>
        <source>Apply Non-Local Mean denoisng</source>
        <translation>Réduire le bruit par moyennes non locales (NLM)</translation>
    </message>
</context>
<context>
    <name>KelvToolNLMWidgetClass</name>
    <message>
        <source>NLM Settings</source>
        <translation>Paramètres NLM</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>Mélange</translation>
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
    <name>KelvToolPainting</name>
    <message>
        <source>Oil Painting style</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintingWidgetClass</name>
    <message>
        <source>Oil Painting Settings</source>
        <translation>Paramètres de la peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>Cadre classique</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>Paramètres du cadre classique</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largeur de la bordure</translation>
    </message>
    <message>
        <source>Inner Edge</source>
        <translation>Bord intérieur</translation>
    </message>
    <message>
        <source>Outer Edge</source>
        <translation>Bord extérieur</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Inner Edge Color</source>
        <translation>Couleur du bord intérieur</translation>
    </message>
    <message>
        <source>Outer Edge Color</source>
        <translation>Couleur du bord extérieur</translation>
    </message>
    <message>
        <source>Stereoeffect</source>
        <translation>Effet 3D</translation>
    </message>
    <message>
        <source>Light Angle</source>
        <translation>Angle de la lumière</translation>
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
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>Flou zoom ou rotatif ; faites glisser le dessin dans la case pour déplacer le centre du flou</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>Paramètres du flou radial</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Blur method:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Supérieure</translation>
    </message>
    <message>
        <source>Blur center</source>
        <translation>Centre du flou</translation>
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
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>Détection des contours</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>Vitrail</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>Paramètres du vitrail</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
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
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>Flou de surface</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>Paramètres du flou de surface</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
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
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Cadre texturé</translation>
    </message>
    <message>
        <source>The frame texture of %1 x %2 pixels is too large.</source>
        <translation>La texture du cadre de %1 x %2 pixels est trop grande.</translation>
    </message>
    <message>
        <source>The frame texture is not a picture.</source>
        <translation>La texture du cadre n&apos;est pas une image.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>Cadre texturé</translation>
    </message>
    <message>
        <source>Borders:</source>
        <translation>Bordures :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Riht:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>Onglet 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Onglet 2</translation>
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
</TS>
