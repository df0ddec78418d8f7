<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>Danke, Sie kennen nun die Grundlagen von Kelvari!</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>Merken Sie sich diese Tastenkürzel: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Mausrad&lt;/font&gt; zum &lt;font color='#aa0088'&gt;Zoomen&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Rechte Maustaste&lt;/font&gt; zum Verschieben&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Mausrad&lt;/font&gt; ändert den &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; der Malwerkzeuge&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Mausrad&lt;/font&gt; ändert die &lt;font color='#aa0088'&gt;Härte&lt;/font&gt; runder Pinsel&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; oder &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; schalten Auswahlen auf &lt;font color='#aa0088'&gt;Hinzufügen&lt;/font&gt; oder &lt;font color='#aa0088'&gt;Abziehen&lt;/font&gt;&lt;br&gt; F1 öffnet die Kurzanleitung von Kelvari.</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>Assistent für den ersten Start.</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>Sie starten Kelvari zum ersten Mal. Nehmen Sie sich ein paar Minuten, um es kennenzulernen.</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>In diesen Schritten lernen Sie, wie Sie ein Bild öffnen, die Arbeitsfläche mit dem Mausrad vergrößern oder verkleinern, sie mit der rechten Maustaste verschieben und mehr. Klicken Sie auf Weiter.</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Erste Schritte mit Kelvari!</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>Öffnen Sie ein Bild, um fortzufahren.</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>Öffnen Sie ein Bild über die &lt;font color='#aa0088'&gt;Bilderwand&lt;/font&gt; oder das Menü [Datei-&gt;Öffnen].</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Klicken Sie zum Öffnen auf das Menü [Datei-&gt;Öffnen] oder doppelklicken bzw. ziehen Sie ein Bild der &lt;font color='#aa0088'&gt;Bilderwand&lt;/font&gt;. Sobald ein Bild geöffnet ist, wird &lt;strong&gt;Weiter&lt;/strong&gt; aktiviert.</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>Verschieben Sie die Arbeitsfläche, um fortzufahren</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>Mit der &lt;font color='#aa0088'&gt;rechten Maustaste&lt;/font&gt; &lt;font color='#aa0088'&gt;ziehen&lt;/font&gt; Sie die Arbeitsfläche</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Bewegen Sie die Maus über die Arbeitsfläche, halten Sie die rechte Maustaste gedrückt und bewegen Sie die Maus. Danach wird &lt;strong&gt;Weiter&lt;/strong&gt; aktiviert.</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>Rechte Maustaste gedrückt halten
und Arbeitsfläche ziehen</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>Rechte Maustaste</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>Wählen Sie einen Filter, um fortzufahren</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>Klicken Sie auf einen Eintrag, um einen Filter zu aktivieren.</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>Klicken Sie auf einen &lt;font color='#aa0088'&gt;Reiter der rechten Seitenleiste&lt;/font&gt; und dann auf einen Eintrag, um einen Filter zu aktivieren. Sobald Sie einen Reiter angeklickt haben, wird &lt;strong&gt;Weiter&lt;/strong&gt; aktiviert.</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>Vergrößern oder verkleinern Sie die Arbeitsfläche, um fortzufahren</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Mit dem &lt;font color='#aa0088'&gt;Mausrad&lt;/font&gt; &lt;font color='#aa0088'&gt;zoomen&lt;/font&gt; Sie die Arbeitsfläche.</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> Bewegen Sie die Maus über die Arbeitsfläche und drehen Sie das Mausrad. Danach wird &lt;strong&gt;Weiter&lt;/strong&gt; aktiviert.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
</context>
</TS>