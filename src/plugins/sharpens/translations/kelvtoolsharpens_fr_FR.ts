<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>Flou une fois</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>Flou gaussien</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>Paramètres du flou gaussien</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>Passe-haut</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>Paramètres du passe-haut</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>Netteté une fois</translation>
    </message>
</context>
<context>
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>Accentuation (masque flou)</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>Paramètres d'accentuation</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>niveaux</translation>
    </message>
</context>
</TS>
