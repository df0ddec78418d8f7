<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolABColor</name>
    <message>
        <source>ABColor Style</source>
        <translation>Style ABColor</translation>
    </message>
</context>
<context>
    <name>KelvToolABColorWidgetClass</name>
    <message>
        <source>ABColor Settings</source>
        <translation>Paramètres ABColor</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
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
    <name>KelvToolAutoContrast</name>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automatique</translation>
    </message>
</context>
<context>
    <name>KelvToolBW</name>
    <message>
        <source>Black and White Style, drag the silde to adjust contrast</source>
        <translation>Style noir et blanc, faites glisser le curseur pour régler le contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBWWidgetClass</name>
    <message>
        <source>BW Settings</source>
        <translation>Paramètres noir et blanc</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>Réglage de la luminosité et du contraste</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>Paramètres de luminosité et de contraste</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixer</name>
    <message>
        <source>Channel Mixer</source>
        <translation>Mélangeur de couches</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidget</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidgetClass</name>
    <message>
        <source>Channel Mixer Settings</source>
        <translation>Paramètres du mélangeur de couches</translation>
    </message>
    <message>
        <source>Output Channel:</source>
        <translation>Couche de sortie :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Source Channels</source>
        <translation>Couches source</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Vert :</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Bleu :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Constant:</source>
        <translation>Constante :</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalance</name>
    <message>
        <source>Color Balance adjustment</source>
        <translation>Réglage de la balance des couleurs</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalanceWidgetClass</name>
    <message>
        <source>Color Balance Settings</source>
        <translation>Paramètres de balance des couleurs</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Color Levels:</source>
        <translation>Niveaux de couleur :</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Tone Balance</source>
        <translation>Balance des tons</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tons foncés</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Tons clairs</translation>
    </message>
    <message>
        <source>Preseve Luminsity</source>
        <translation>Préserver la luminosité</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolCurves</name>
    <message>
        <source>Curves adjustment</source>
        <translation>Réglage des courbes</translation>
    </message>
</context>
<context>
    <name>KelvToolCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>Paramètres des courbes</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Couche :</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCorner</name>
    <message>
        <source>Add a dark corner/white corner</source>
        <translation>Ajouter des coins sombres ou clairs</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCornerWidgetClass</name>
    <message>
        <source>Dark Corner Settings</source>
        <translation>Paramètres du vignettage</translation>
    </message>
    <message>
        <source>FOV Angle</source>
        <translation>Angle de champ</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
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
    <name>KelvToolDefog</name>
    <message>
        <source>Defog Filter</source>
        <translation>Supprimer le voile</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilter</name>
    <message>
        <source>Digital color filter, select a filter or configure an custom filter</source>
        <translation>Filtre couleur numérique : choisissez un filtre ou configurez le vôtre</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidget</name>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Couleur sombre :</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidgetClass</name>
    <message>
        <source>Digital Color Filter Settings</source>
        <translation>Paramètres du filtre couleur numérique</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Mono color</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Superposition method:</source>
        <translation>Méthode de superposition :</translation>
    </message>
    <message>
        <source>Thicken colors</source>
        <translation>Renforcer les couleurs</translation>
    </message>
    <message>
        <source>Dyeing colors</source>
        <translation>Teinter les couleurs</translation>
    </message>
    <message>
        <source>Filter colors</source>
        <translation>Filtrer les couleurs</translation>
    </message>
    <message>
        <source>Filter type:</source>
        <translation>Type de filtre :</translation>
    </message>
    <message>
        <source>Monocolor</source>
        <translation>Une couleur</translation>
    </message>
    <message>
        <source>Bicolor</source>
        <translation>Deux couleurs</translation>
    </message>
    <message>
        <source>Tricolor</source>
        <translation>Trois couleurs</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>Couleur sombre :</translation>
    </message>
    <message>
        <source>Middle color:</source>
        <translation>Couleur moyenne :</translation>
    </message>
    <message>
        <source>Bright color:</source>
        <translation>Couleur claire :</translation>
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
    <name>KelvToolEnhanceColor</name>
    <message>
        <source>transform from Adobe RGB color space to Standard RGB space</source>
        <translation>Convertir de l’espace colorimétrique Adobe RGB vers l’espace RGB standard</translation>
    </message>
</context>
<context>
    <name>KelvToolExposure</name>
    <message>
        <source>Exposure adjustment</source>
        <translation>Réglage de l&apos;exposition</translation>
    </message>
</context>
<context>
    <name>KelvToolExposureWidgetClass</name>
    <message>
        <source>Exposure Settings</source>
        <translation>Paramètres d&apos;exposition</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>Exposition :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLight</name>
    <message>
        <source>Fill Color</source>
        <translation>Lumière d&apos;appoint</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLightWidgetClass</name>
    <message>
        <source>Fill Light</source>
        <translation>Lumière d&apos;appoint</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Détails des hautes lumières :</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Détails des ombres :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlow</name>
    <message>
        <source>HDR/BLOW Style</source>
        <translation>Style HDR/BLOW</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlowWidgetClass</name>
    <message>
        <source>HDR/Blow Setting</source>
        <translation>Réglage HDR/Blow</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHalo</name>
    <message>
        <source>HDR/HALO Style</source>
        <translation>Style HDR/HALO</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHaloWidgetClass</name>
    <message>
        <source>HDR/Halo Setting</source>
        <translation>Réglage HDR/Halo</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdark</name>
    <message>
        <source>Highlight/Shadow Enhancement</source>
        <translation>Amélioration tons clairs/foncés</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdarkWidgetClass</name>
    <message>
        <source>Highlight/Shadow Settings</source>
        <translation>Réglages tons clairs/foncés</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Détails des hautes lumières :</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Détails des ombres :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolHslAdjust</name>
    <message>
        <source>Hue, Saturation and Lightness adjustment</source>
        <translation>Réglage de la teinte, de la saturation et de la luminosité</translation>
    </message>
</context>
<context>
    <name>KelvToolHslWidgetClass</name>
    <message>
        <source>HSL Settings</source>
        <translation>Paramètres teinte/saturation</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Lightness:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Chevauchement :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>Inverser les couleurs</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>Réglage des niveaux</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>Paramètres des niveaux</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Couche :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>Niveaux d&apos;entrée :</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>Niveaux de sortie :</translation>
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
    <name>KelvToolMonochrome</name>
    <message>
        <source>Monochromize the selection or the current layer</source>
        <translation>Rendre monochrome la sélection ou le calque actif</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochromeWidgetClass</name>
    <message>
        <source>Monochrome Settings</source>
        <translation>Paramètres monochrome</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>Saturation :</translation>
    </message>
    <message>
        <source>Lightness Gain:</source>
        <translation>Gain de luminosité :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolNegative</name>
    <message>
        <source>Negative style</source>
        <translation>Style négatif</translation>
    </message>
</context>
<context>
    <name>KelvToolNegativeWidgetClass</name>
    <message>
        <source>Negative Settings</source>
        <translation>Paramètres du négatif</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Détails des hautes lumières :</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Détails des ombres :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLight</name>
    <message>
        <source>New Highlight/Shadow</source>
        <translation>Nouveaux tons clairs/foncés</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLightWidgetClass</name>
    <message>
        <source>HightLight and Shadow</source>
        <translation>Tons clairs et foncés</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>Détails des hautes lumières :</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>Détails des ombres :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterize</name>
    <message>
        <source>Posterize adjustment</source>
        <translation>Postérisation</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterizeWidgetClass</name>
    <message>
        <source>Posterize Settings</source>
        <translation>Réglages de postérisation</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>Niveaux :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilm</name>
    <message>
        <source>Reversal Film style</source>
        <translation>Style film inversible</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilmWidgetClass</name>
    <message>
        <source>Reversal Film Settings</source>
        <translation>Paramètres du film inversible</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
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
    <name>KelvToolRuddySkin</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Effet peau rosée</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkinWidgetClass</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>Effet peau rosée</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColor</name>
    <message>
        <source>Adjust color based on selective color</source>
        <translation>Régler la couleur par correction sélective</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColorWidgetClass</name>
    <message>
        <source>Selective Color</source>
        <translation>Correction sélective</translation>
    </message>
    <message>
        <source>Choose Target:</source>
        <translation>Choisir la cible :</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Middle Tone</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source> Relative</source>
        <translation> Relatif</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLight</name>
    <message>
        <source>Shadow/Highlight</source>
        <translation>Ombres/Hautes lumières</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLightWidget</name>
    <message>
        <source>KelvToolShadowHighLightWidget</source>
        <translation>Ombres/Hautes lumières</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>High Light</source>
        <translation>Hautes lumières</translation>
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
    <name>KelvToolSlideToNegative</name>
    <message>
        <source>Postive Film Cross Processing Style</source>
        <translation>Style traitement croisé de film positif</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegativeWidgetClass</name>
    <message>
        <source>Slide To Negative Settings</source>
        <translation>Paramètres diapositive en négatif</translation>
    </message>
    <message>
        <source>Dark details:</source>
        <translation>Détails sombres :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlow</name>
    <message>
        <source>Sunset glow Style</source>
        <translation>Style lueur du couchant</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlowWidgetClass</name>
    <message>
        <source>Sunset Glow Settings</source>
        <translation>Paramètres de la lueur du couchant</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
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
    <name>KelvToolTemptint</name>
    <message>
        <source>Temperature/Green Adjust</source>
        <translation>Régler la température/le vert</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptintWidgetClass</name>
    <message>
        <source>White Balance Settings</source>
        <translation>Paramètres de balance des blancs</translation>
    </message>
    <message>
        <source>Spot White Balance</source>
        <translation>Balance des blancs par point</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvToolWhiteBalance</name>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>No neutral area was found in the picture: its colours are kept.</source>
        <translation>Aucune zone neutre n’a été trouvée dans l’image : ses couleurs sont conservées.</translation>
    </message>
</context>
</TS>
