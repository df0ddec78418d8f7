<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>Reinicie Kelvari para aplicar la configuración de idioma.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>Actualizar el histograma en tiempo real.</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>Muestreo de píxeles (5.000 a 1.000.000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>Activar la amortiguación al arrastrar el lienzo.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>Coeficiente de amortiguación (0 a 100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>Límite del tamaño de imagen</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>Ancho máximo:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>Alto máximo</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>Número máximo de píxeles</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> MPíxeles</translation>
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
        <translation>Cargar los archivos Raw directamente en Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Configuración de Kelvari</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Requiere reiniciar)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Mostrar consejos al iniciar Kelvari.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Mostrar la pantalla de bienvenida al iniciar Kelvari.</translation>
    </message>
</context>
</TS>