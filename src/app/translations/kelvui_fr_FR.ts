<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari est développé par Norvast Technology Co., Ltd.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>Version du produit :</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>Votre système possède un GPU NVIDIA, mais il n&apos;est pas utilisé. Configurez Kelvari pour utiliser le GPU NVIDIA dans le panneau de configuration NVIDIA afin d&apos;obtenir de meilleures performances. Voir l&apos;aide en ligne : </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>Votre système possède un GPU AMD/ATI, mais il n&apos;est pas utilisé. Activez-le pour obtenir de meilleures performances. Voir l&apos;aide en ligne : </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari nécessite OpenGL 2.0 ou supérieur, que votre système ne prend pas en charge.</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari nécessite OpenGL Shading Language 1.2 ou supérieur ; la vôtre est </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>Rapport de plantage</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>Nous sommes désolés</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari a rencontré un problème et s&apos;est arrêté. </translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>Pour nous aider à diagnostiquer et corriger le problème, vous pouvez nous envoyer un rapport de plantage.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>Vous pouvez ajouter votre commentaire ici.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>Cliquez sur « OK » pour envoyer ce rapport.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>Ouvrir les fichiers récents</translation>
    </message>
</context>
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <location filename="../standin/KelvSettingsDialog.cpp" line="6"/>
        <source>Settings</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="8"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Kelvari affichera ici des astuces pour l’outil actuel.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="10"/>
        <source>Tips</source>
        <translation>Astuces</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>Raccourci : </translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="21"/>
        <source>Tool Widget</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="392"/>
        <source>Color Effects</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>Document sans titre</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>Mur d’images</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>Mémoire GPU libre :%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>Informations du canevas</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>Position de la souris</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>Canevas : </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, Échelle : </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="72"/>
        <source>layer</source>
        <translation>calque</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="99"/>
        <source>ToolBar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="160"/>
        <source>Batch</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="179"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>Rejoignez notre groupe QQ : </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="181"/>
        <source>Kelvari Forum: </source>
        <translation>Forum Kelvari : </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="182"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>La &lt;font color=#ff6600&gt;molette&lt;/font&gt; de la souris permet de &lt;font color=#ff6600&gt;zoomer&lt;/font&gt; ou dézoomer le canevas.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="183"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>Maintenez le &lt;font color=#ff6600&gt;bouton droit&lt;/font&gt; pour &lt;font color=#ff6600&gt;déplacer&lt;/font&gt; le canevas.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="184"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Double-cliquez sur le canevas&lt;/font&gt; pour &lt;font color=#ff6600&gt;zoomer à 100 %&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="185"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + double-clic sur le canevas&lt;/font&gt; pour &lt;font color=#ff6600&gt;adapter à l’écran&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="187"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>Faites glisser l’image depuis le &lt;font color=#ff6600&gt;mur d’images&lt;/font&gt; pour l’ouvrir.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="225"/>
        <source>Tips: </source>
        <translation>Astuce : </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Update Checker</source>
        <translation>Vérification des mises à jour</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Current version is already the newest one!</source>
        <translation>La version actuelle est déjà la plus récente !</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="88"/>
        <source>Alert</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="89"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari est déjà ouvert, veuillez ouvrir ce fichier dans Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="176"/>
        <source>Loading style...</source>
        <translation>Chargement du style...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="178"/>
        <source>Checking update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="181"/>
        <source>Checking OpenGL availability...</source>
        <translation>Vérification d&apos;OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Chargement de l&apos;interface et des outils...</translation>
    </message>
</context>
</TS>
