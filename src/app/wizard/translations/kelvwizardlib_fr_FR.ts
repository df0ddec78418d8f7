<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>Merci, vous connaissez maintenant les bases de Kelvari !</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>Retenez ces raccourcis : &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Molette&lt;/font&gt; pour &lt;font color='#aa0088'&gt;zoomer&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Bouton droit&lt;/font&gt; pour déplacer&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Molette&lt;/font&gt; change le &lt;font color='#aa0088'&gt;rayon&lt;/font&gt; des outils de peinture&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Molette&lt;/font&gt; change la &lt;font color='#aa0088'&gt;dureté&lt;/font&gt; des pinceaux ronds&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; ou &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; activent le mode &lt;font color='#aa0088'&gt;Ajout&lt;/font&gt; ou &lt;font color='#aa0088'&gt;Soustraction&lt;/font&gt; des sélections&lt;br&gt; F1 ouvre le guide rapide de Kelvari.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>Assistant de premier démarrage.</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>C'est la première fois que vous lancez Kelvari ; prenez quelques minutes pour le découvrir.</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>Ces étapes vous apprennent à ouvrir une image, à zoomer le canevas avec la molette, à le déplacer avec le bouton droit, etc. Cliquez sur Suivant pour continuer.</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Premiers pas avec Kelvari !</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>Ouvrez une image pour continuer.</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>Utilisez le &lt;font color='#aa0088'&gt;mur d'images&lt;/font&gt; ou le menu [Fichier-&gt;Ouvrir] pour ouvrir une image.</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Pour ouvrir une image, utilisez le menu [Fichier-&gt;Ouvrir], ou double-cliquez ou faites glisser une image du &lt;font color='#aa0088'&gt;mur d'images&lt;/font&gt;. Une fois l'image ouverte, le bouton &lt;strong&gt;Suivant&lt;/strong&gt; sera activé.</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>Déplacez le canevas pour continuer</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>Utilisez le &lt;font color='#aa0088'&gt;bouton droit&lt;/font&gt; pour &lt;font color='#aa0088'&gt;faire glisser&lt;/font&gt; le canevas</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Placez la souris sur le canevas, maintenez le bouton droit enfoncé puis déplacez la souris. Le bouton &lt;strong&gt;Suivant&lt;/strong&gt; sera alors activé.</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>Maintenez le bouton droit
pour déplacer le canevas</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>Choisissez un filtre pour continuer</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>Cliquez sur un élément pour activer un filtre.</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Cliquez sur un &lt;font color='#aa0088'&gt;onglet de la barre latérale droite&lt;/font&gt;, puis sur un élément pour activer un filtre. Le bouton &lt;strong&gt;Suivant&lt;/strong&gt; sera alors activé.</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>Zoomez le canevas pour continuer</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Utilisez la &lt;font color='#aa0088'&gt;molette&lt;/font&gt; pour &lt;font color='#aa0088'&gt;zoomer&lt;/font&gt; ou dézoomer le canevas.</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> Placez la souris sur le canevas et tournez la molette. Le bouton &lt;strong&gt;Suivant&lt;/strong&gt; sera alors activé.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
</context>
</TS>