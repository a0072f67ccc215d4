<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
    <context>
        <name>AdvancedMenu</name>
        <message>
            <source>Polar Scope</source>
            <translation>Luneta polar</translation>
        </message>
        <message>
            <source>Polar Alignment</source>
            <translation>Alinhamento polar</translation>
        </message>
        <message>
            <source>Auto Home</source>
            <translation>Posição inicial automática</translation>
        </message>
        <message>
            <source>PPEC</source>
            <translation>PPEC</translation>
        </message>
        <message>
            <source>Camera Control</source>
            <translation>Controle da câmera</translation>
        </message>
    </context>
    <context>
        <name>AdvancedPage</name>
        <message>
            <source>Tuning Resolution</source>
            <translation>Resolução de ajuste</translation>
        </message>
        <message>
            <source>ppm</source>
            <translation>ppm</translation>
        </message>
        <message>
            <source>0.125x Sidereal</source>
            <translation>0,125× sideral</translation>
        </message>
        <message>
            <source>0.25x Sidereal</source>
            <translation>0,25× sideral</translation>
        </message>
        <message>
            <source>0.5x Sidereal</source>
            <translation>0,5× sideral</translation>
        </message>
        <message>
            <source>0.75x Sidereal</source>
            <translation>0,75× sideral</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sideral</translation>
        </message>
        <message>
            <source>Auxiliary Encoder</source>
            <translation>Encoder auxiliar</translation>
        </message>
        <message>
            <source>Guiding Rate R.A./Az</source>
            <translation>Taxa de guiagem AR/Az</translation>
        </message>
        <message>
            <source>Guiding Rate Dec/Alt</source>
            <translation>Taxa de guiagem Dec/Alt</translation>
        </message>
        <message>
            <source>Flipping Mode</source>
            <translation>Modo de inversão</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>No (Once)</source>
            <translation>Não (uma vez)</translation>
        </message>
        <message>
            <source>Forced (Once)</source>
            <translation>Forçado (uma vez)</translation>
        </message>
        <message>
            <source>Trail Points Meridian Flip</source>
            <translation>Inversão no meridiano (trajetória)</translation>
        </message>
        <message>
            <source>Threshold (Deg)</source>
            <translation>Limiar (graus)</translation>
        </message>
        <message>
            <source>Enter a whole number of degrees from 0 to 90</source>
            <translation>Insira um número inteiro de graus de 0 a 90</translation>
        </message>
        <message>
            <source>Observe Sun</source>
            <translation>Observar o Sol</translation>
        </message>
        <message>
            <source>Alignment Compensation</source>
            <translation>Compensação de alinhamento</translation>
        </message>
        <message>
            <source>Speed Compensation (±ppm)</source>
            <translation>Compensação de velocidade (±ppm)</translation>
        </message>
        <message>
            <source>Enter a whole number of ppm from -9999 to 9999</source>
            <translation>Insira um número inteiro de ppm de -9999 a 9999</translation>
        </message>
    </context>
    <context>
        <name>AlignCompensationPage</name>
        <message>
            <source>Enter arc-minutes from -18000.0 to 18000.0</source>
            <translation>Insira minutos de arco de -18000.0 a 18000.0</translation>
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
            <translation>Inclinação (arcmin)</translation>
        </message>
    </context>
    <context>
        <name>AlignSelectionPage</name>
        <message>
            <source>Begin Alignment</source>
            <translation>Iniciar alinhamento</translation>
        </message>
    </context>
    <context>
        <name>AlignmentMenu</name>
        <message>
            <source>1-Star Alignment</source>
            <translation>Alinhamento com 1 estrela</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Alinhamento pela estrela mais brilhante</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Alinhamento Norte e Nível</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Alinhamento com 2 estrelas</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Alinhamento com 3 estrelas</translation>
        </message>
        <message>
            <source>Sync Samples</source>
            <translation>Amostras de sincronização</translation>
        </message>
        <message>
            <source>Reset Alignment</source>
            <translation>Redefinir alinhamento</translation>
        </message>
        <message>
            <source>Mount</source>
            <translation>Montagem</translation>
        </message>
        <message>
            <source>Are you sure you want to reset alignment?</source>
            <translation>Tem certeza de que deseja redefinir o alinhamento?</translation>
        </message>
    </context>
    <context>
        <name>AltitudeLimitPage</name>
        <message>
            <source>Upper Go To Limit</source>
            <translation>Limite superior do GoTo</translation>
        </message>
        <message>
            <source>Lower Go To Limit</source>
            <translation>Limite inferior do GoTo</translation>
        </message>
        <message>
            <source>Catalog Filter</source>
            <translation>Filtro do catálogo</translation>
        </message>
        <message>
            <source>Enable Catalog Filter to filter out objects below Lower Go To Limit from catalog.</source>
            <translation>Ative o filtro do catálogo para retirar do catálogo os objetos abaixo do limite inferior do GoTo.</translation>
        </message>
    </context>
    <context>
        <name>AutoHomePage</name>
        <message>
            <source>Dec Offset (Deg)</source>
            <translation>Deslocamento em Dec (graus)</translation>
        </message>
        <message>
            <source>Enter a Dec offset from -180 to 180 degrees</source>
            <translation>Insira um deslocamento em Dec de -180 a 180 graus</translation>
        </message>
        <message>
            <source>Auto Home in progress ...</source>
            <translation>Posição inicial automática em andamento ...</translation>
        </message>
        <message>
            <source>Auto Home not supported</source>
            <translation>Posição inicial automática não suportada</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
    </context>
    <context>
        <name>BacklashPage</name>
        <message>
            <source>R.A./Azimuth</source>
            <translation>AR/Azimute</translation>
        </message>
        <message>
            <source>Dec/Altitude</source>
            <translation>Dec/Altura</translation>
        </message>
    </context>
    <context>
        <name>BaseAstroListPage</name>
        <message>
            <source>Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nenhum objeto</translation>
        </message>
    </context>
    <context>
        <name>CameraControlPage</name>
        <message>
            <source>Groups exposure finished</source>
            <translation>Exposição dos grupos concluída</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Bulb</source>
            <translation>Bulb</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Exposure Groups</source>
            <translation>Grupos de exposição</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotos</translation>
        </message>
        <message>
            <source>Exposure</source>
            <translation>Exposição</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Bulb Shutter</source>
            <translation>Obturador Bulb</translation>
        </message>
    </context>
    <context>
        <name>CatalogAstroListPage</name>
        <message>
            <source>No comet data. Download it with Update in the catalogue menu (the funnel above).</source>
            <translation>Sem dados de cometas. Baixe-os com Atualizar no menu do catálogo (o funil acima).</translation>
        </message>
        <message>
            <source>No objects</source>
            <translation>Nenhum objeto</translation>
        </message>
    </context>
    <context>
        <name>CenteringPage</name>
        <message>
            <source>Manually Center</source>
            <translation>Centralizar manualmente</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Alvo</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Dispositivo</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centralizar</translation>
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
            <translation>Serial</translation>
        </message>
        <message>
            <source>Resend Tries</source>
            <translation>Tentativas de reenvio</translation>
        </message>
        <message>
            <source>Read Timeout (ms)</source>
            <translation>Tempo limite de leitura (ms)</translation>
        </message>
        <message>
            <source>Server started</source>
            <translation>Servidor iniciado</translation>
        </message>
        <message>
            <source>Server start failed</source>
            <translation>Falha ao iniciar o servidor</translation>
        </message>
        <message>
            <source>Mount not connected</source>
            <translation>Montagem não conectada</translation>
        </message>
        <message>
            <source>Connect Settings</source>
            <translation>Configurações de conexão</translation>
        </message>
        <message>
            <source>Connection to mount</source>
            <translation>Conexão com a montagem</translation>
        </message>
        <message>
            <source>AZ/EQ Mode Mount</source>
            <translation>Montagem com modo AZ/EQ</translation>
        </message>
        <message>
            <source>Prompt Mode</source>
            <translation>Perguntar</translation>
        </message>
        <message>
            <source>Use EQ</source>
            <translation>Usar EQ</translation>
        </message>
        <message>
            <source>Use AZ</source>
            <translation>Usar AZ</translation>
        </message>
        <message>
            <source>Connect on App Launch</source>
            <translation>Conectar ao abrir o app</translation>
        </message>
        <message>
            <source>Emulator</source>
            <translation>Emulador</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Rede</translation>
        </message>
        <message>
            <source>Find Devices</source>
            <translation>Procurar dispositivos</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>IP fixo</translation>
        </message>
        <message>
            <source>Serial Port</source>
            <translation>Porta serial</translation>
        </message>
        <message>
            <source>Max upgrade baud</source>
            <translation>Baud máximo após aumento</translation>
        </message>
        <message>
            <source>Connection to this app</source>
            <translation>Conexão com este app</translation>
        </message>
        <message>
            <source>Mirazon App protocol port (TCP/UDP)</source>
            <translation>Porta do protocolo Mirazon App (TCP/UDP)</translation>
        </message>
        <message>
            <source>Mirazon Communication Protocol port (TCP)</source>
            <translation>Porta do Mirazon Communication Protocol (TCP)</translation>
        </message>
        <message>
            <source>Stellarium protocol port (TCP)</source>
            <translation>Porta do protocolo Stellarium (TCP)</translation>
        </message>
        <message>
            <source>No serial ports found</source>
            <translation>Nenhuma porta serial encontrada</translation>
        </message>
    </context>
    <context>
        <name>DebugLogPage</name>
        <message>
            <source>Copy to Clipboard</source>
            <translation>Copiar para a área de transferência</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
    </context>
    <context>
        <name>DeepSkyMenu</name>
        <message>
            <source>Catalog</source>
            <translation>Catálogo</translation>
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
            <translation>Número</translation>
        </message>
        <message>
            <source>Enter a catalog number from 1 to 10000</source>
            <translation>Insira um número de catálogo de 1 a 10000</translation>
        </message>
        <message>
            <source>No object with this number</source>
            <translation>Nenhum objeto com este número</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ir para</translation>
        </message>
        <message>
            <source>More ...</source>
            <translation>Mais ...</translation>
        </message>
        <message>
            <source>Named Deep Sky Objects</source>
            <translation>Objetos de céu profundo com nome</translation>
        </message>
        <message>
            <source>Go To is not allowed for this object now: it is outside the altitude limits or too near the Sun.</source>
            <translation>O GoTo não é permitido para este objeto agora: ele está fora dos limites de altura ou muito perto do Sol.</translation>
        </message>
    </context>
    <context>
        <name>DevSettingPage</name>
        <message>
            <source>Speed Compensation (±ppm) info</source>
            <translation>Informação da compensação de velocidade (±ppm)</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Ler</translation>
        </message>
        <message>
            <source>AutoAlign Tracking Stable Ms</source>
            <translation>AutoAlign: ms até o rastreamento estabilizar</translation>
        </message>
        <message>
            <source>Test Trail Points</source>
            <translation>Testar pontos de trajetória</translation>
        </message>
        <message>
            <source>AZ Tracking Test</source>
            <translation>Teste de rastreamento AZ</translation>
        </message>
        <message>
            <source>Trail Points send speed</source>
            <translation>Velocidade de envio dos pontos</translation>
        </message>
        <message>
            <source>Angle string more precision</source>
            <translation>Ângulos com mais precisão</translation>
        </message>
        <message>
            <source>PAE Algorithm</source>
            <translation>Algoritmo PAE</translation>
        </message>
        <message>
            <source>No PAE</source>
            <translation>Sem PAE</translation>
        </message>
        <message>
            <source>Save camera photos</source>
            <translation>Salvar fotos da câmera</translation>
        </message>
        <message>
            <source>Debug Log</source>
            <translation>Log de depuração</translation>
        </message>
        <message>
            <source>No speed compensation details: connect to a mount's motor controller</source>
            <translation>Sem detalhes da compensação de velocidade: conecte-se ao controlador de motores de uma montagem</translation>
        </message>
        <message>
            <source>No speed compensation details: the emulated mount has no motor controller</source>
            <translation>Sem detalhes da compensação de velocidade: a montagem emulada não tem controlador de motores</translation>
        </message>
    </context>
    <context>
        <name>ExposureGroupPage</name>
        <message>
            <source>Exposure Group</source>
            <translation>Grupo de exposição</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Photos</source>
            <translation>Fotos</translation>
        </message>
        <message>
            <source>Enter a number of photos from 1 to 999999</source>
            <translation>Insira um número de fotos de 1 a 999999</translation>
        </message>
        <message>
            <source>Exposure (Sec)</source>
            <translation>Exposição (s)</translation>
        </message>
        <message>
            <source>Enter the exposure in seconds, from 1 to 999999</source>
            <translation>Insira a exposição em segundos, de 1 a 999999</translation>
        </message>
        <message>
            <source>Photo Pause (Sec)</source>
            <translation>Pausa entre fotos (s)</translation>
        </message>
        <message>
            <source>Enter the pause in seconds, from 1 to 999999</source>
            <translation>Insira a pausa em segundos, de 1 a 999999</translation>
        </message>
    </context>
    <context>
        <name>HibernatePage</name>
        <message>
            <source>Mount</source>
            <translation>Montagem</translation>
        </message>
        <message>
            <source>Hibernate data saved. You can now power off the mount. If instead you move the mount, hibernate data will be removed.</source>
            <translation>Dados de hibernação salvos. Agora você pode desligar a montagem. Se em vez disso você mover a montagem, os dados de hibernação serão removidos.</translation>
        </message>
        <message>
            <source>Hibernate data saved</source>
            <translation>Dados de hibernação salvos</translation>
        </message>
        <message>
            <source>No hibernate data</source>
            <translation>Nenhum dado de hibernação</translation>
        </message>
        <message>
            <source>At current position</source>
            <translation>Na posição atual</translation>
        </message>
        <message>
            <source>At home position</source>
            <translation>Na posição inicial</translation>
        </message>
        <message>
            <source>Hibernate saves the state of the mount to the app before you turn the mount off.</source>
            <translation>A hibernação salva o estado da montagem no app antes de você desligar a montagem.</translation>
        </message>
        <message>
            <source>You can optionally move the mount to its home position before hibernating.</source>
            <translation>Se quiser, você pode mover a montagem para a posição inicial antes de hibernar.</translation>
        </message>
    </context>
    <context>
        <name>IdentifyPage</name>
        <message>
            <source>Cannot read mount position</source>
            <translation>Não foi possível ler a posição da montagem</translation>
        </message>
        <message>
            <source>Telescope Orientation</source>
            <translation>Orientação do telescópio</translation>
        </message>
        <message>
            <source>Device Orientation</source>
            <translation>Orientação do dispositivo</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimute/Altura</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>AR/Dec</translation>
        </message>
        <message>
            <source>Objects Nearby</source>
            <translation>Objetos próximos</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Atualizar</translation>
        </message>
    </context>
    <context>
        <name>InstructionStepPage</name>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
    </context>
    <context>
        <name>LocationUpdater</name>
        <message>
            <source>Location Updated</source>
            <translation>Localização atualizada</translation>
        </message>
    </context>
    <context>
        <name>MagnitudeLimitPage</name>
        <message>
            <source>Enter a magnitude from -99.0 to 99.0</source>
            <translation>Insira uma magnitude de -99.0 a 99.0</translation>
        </message>
        <message>
            <source>Magnitude Filter</source>
            <translation>Filtro de magnitude</translation>
        </message>
        <message>
            <source>Faintest Star</source>
            <translation>Estrela mais fraca</translation>
        </message>
        <message>
            <source>Faintest Other</source>
            <translation>Outro objeto mais fraco</translation>
        </message>
    </context>
    <context>
        <name>MainMenu</name>
        <message>
            <source>Alignment</source>
            <translation>Alinhamento</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Estrelas</translation>
        </message>
        <message>
            <source>Deep Sky</source>
            <translation>Céu profundo</translation>
        </message>
        <message>
            <source>Utility</source>
            <translation>Utilitários</translation>
        </message>
        <message>
            <source>User Objects</source>
            <translation>Objetos do usuário</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
    </context>
    <context>
        <name>ObjectInfoPage</name>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Altura fora dos limites</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Muito perto do Sol</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ir para</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Apontar e rastrear</translation>
        </message>
    </context>
    <context>
        <name>PMSharingPage</name>
        <message>
            <source>Pointing Model Sharing</source>
            <translation>Compartilhar modelo de apontamento</translation>
        </message>
        <message>
            <source>Share my pointing model</source>
            <translation>Compartilhar meu modelo</translation>
        </message>
        <message>
            <source>My alignment</source>
            <translation>Meu alinhamento</translation>
        </message>
        <message>
            <source>Default alignment</source>
            <translation>Alinhamento padrão</translation>
        </message>
        <message>
            <source>Remote Port</source>
            <translation>Porta remota</translation>
        </message>
        <message>
            <source>Pointing model from another device</source>
            <translation>Modelo de apontamento de outro dispositivo</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carregar</translation>
        </message>
        <message>
            <source>Pointing model sharing</source>
            <translation>Compartilhar modelo de apontamento</translation>
        </message>
        <message>
            <source>Load pointing model from another device and overwrite local data?</source>
            <translation>Carregar o modelo de apontamento de outro dispositivo e substituir os dados locais?</translation>
        </message>
    </context>
    <context>
        <name>PolarScopeDrawing</name>
        <message>
            <source>Northern Hemisphere</source>
            <translation>Hemisfério Norte</translation>
        </message>
        <message>
            <source>Southern Hemisphere</source>
            <translation>Hemisfério Sul</translation>
        </message>
    </context>
    <context>
        <name>PolarScopePage</name>
        <message>
            <source>Polar Clock Utility</source>
            <translation>Relógio polar</translation>
        </message>
        <message>
            <source>Polar Scope Illuminator</source>
            <translation>Iluminação da luneta polar</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
    </context>
    <context>
        <name>PopupConnect</name>
        <message>
            <source>No Device Found</source>
            <translation>Nenhum dispositivo encontrado</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PopupFilter</name>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Estrelas</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Outros</translation>
        </message>
        <message>
            <source>Sort By</source>
            <translation>Ordenar por</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitude</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filtro</translation>
        </message>
        <message>
            <source>Altitude</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Catalog Download</source>
            <translation>Download do catálogo</translation>
        </message>
        <message>
            <source>Last updated</source>
            <translation>Última atualização</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Source: IAU Minor Planet Center</source>
            <translation>Fonte: IAU Minor Planet Center</translation>
        </message>
    </context>
    <context>
        <name>PopupGoTo</name>
        <message>
            <source>Go To</source>
            <translation>Ir para</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PopupLoadParkData</name>
        <message>
            <source>Hibernate data present. Restore state to mount?</source>
            <translation>Há dados de hibernação. Restaurar o estado na montagem?</translation>
        </message>
        <message>
            <source>Clear data</source>
            <translation>Apagar dados</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
    </context>
    <context>
        <name>PopupMountMode</name>
        <message>
            <source>Mount Mode</source>
            <translation>Modo da montagem</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Modo altazimutal</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Modo equatorial</translation>
        </message>
    </context>
    <context>
        <name>PopupObsSun</name>
        <message>
            <source>Danger</source>
            <translation>Perigo</translation>
        </message>
        <message>
            <source>Never use your telescope to look directly at the Sun. Permanent eye damage will result. Use a proper solar filter firmly mounted on the front of the telescope for viewing the Sun. When observing the Sun, place a dust cap over your finderscope or remove it to protect you from accidental exposure. Never use an eyepiece-type solar filter and never use your telescope to project sunlight onto another surface, the internal heat build-up will damage the telescope optical elements.</source>
            <translation>Nunca use o telescópio para olhar diretamente para o Sol. Isso causará danos permanentes aos olhos. Para observar o Sol, use um filtro solar adequado, bem preso na frente do telescópio. Ao observar o Sol, coloque uma tampa na luneta buscadora ou remova-a para se proteger de uma exposição acidental. Nunca use um filtro solar do tipo ocular e nunca use o telescópio para projetar a luz do Sol em outra superfície: o calor acumulado no interior danificará os elementos ópticos do telescópio.</translation>
        </message>
        <message>
            <source>Confirm allowing Sun observation?</source>
            <translation>Confirmar a permissão para observar o Sol?</translation>
        </message>
        <message>
            <source>Enter the sum as a whole number</source>
            <translation>Insira a soma como número inteiro</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PpecPage</name>
        <message>
            <source>PPEC Training</source>
            <translation>Treinamento PPEC</translation>
        </message>
        <message>
            <source>Supported</source>
            <translation>Suportado</translation>
        </message>
        <message>
            <source>Unsupported</source>
            <translation>Não suportado</translation>
        </message>
        <message>
            <source>Training time required</source>
            <translation>Tempo de treinamento necessário</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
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
            <translation>Configurações de conexão</translation>
        </message>
        <message>
            <source>Mirazon Wi-Fi</source>
            <translation>Mirazon Wi-Fi</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Localização</translation>
        </message>
        <message>
            <source>Altitude Limit</source>
            <translation>Limite de altura</translation>
        </message>
        <message>
            <source>Backlash</source>
            <translation>Folga</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
    </context>
    <context>
        <name>StarMenu</name>
        <message>
            <source>Solar System</source>
            <translation>Sistema Solar</translation>
        </message>
        <message>
            <source>Named Star</source>
            <translation>Estrelas com nome</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Estrelas duplas</translation>
        </message>
        <message>
            <source>Comet</source>
            <translation>Cometas</translation>
        </message>
    </context>
    <context>
        <name>SunWarningBanner</name>
        <message>
            <source>To avoid eye injury, only use a certified solar telescope to look at the Sun.</source>
            <translation>Para evitar lesões nos olhos, use apenas um telescópio solar certificado para olhar o Sol.</translation>
        </message>
    </context>
    <context>
        <name>SyncSamplesPage</name>
        <message>
            <source>Minimum Quality</source>
            <translation>Qualidade mínima</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Amostras</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>No Samples</source>
            <translation>Nenhuma amostra</translation>
        </message>
    </context>
    <context>
        <name>TestAZTrackingPage</name>
        <message>
            <source>Enter a decimal number, for example 0.05</source>
            <translation>Insira um número decimal, por exemplo 0.05</translation>
        </message>
        <message>
            <source>AZ tracking parameter</source>
            <translation>Parâmetro de rastreamento AZ</translation>
        </message>
        <message>
            <source>Axis 1</source>
            <translation>Eixo 1</translation>
        </message>
        <message>
            <source>Axis 2</source>
            <translation>Eixo 2</translation>
        </message>
    </context>
    <context>
        <name>TestTrailPointsPage</name>
        <message>
            <source>The generated trail moves in hour angle from HA start to HA end and does not move in Dec.</source>
            <translation>A trajetória gerada avança em ângulo horário do AH inicial ao AH final e não se move em Dec.</translation>
        </message>
        <message>
            <source>HA Abs Rate (Deg/sec)</source>
            <translation>Taxa absoluta de AH (graus/s)</translation>
        </message>
        <message>
            <source>Points interval (millisec)</source>
            <translation>Intervalo entre pontos (ms)</translation>
        </message>
        <message>
            <source>HA start (deg)</source>
            <translation>AH inicial (graus)</translation>
        </message>
        <message>
            <source>HA end (deg)</source>
            <translation>AH final (graus)</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Make test trail points and track.</source>
            <translation>Gerar pontos de trajetória de teste e rastrear.</translation>
        </message>
        <message>
            <source>Enter a rate above 0, up to 1000 degrees per second</source>
            <translation>Insira uma taxa acima de 0, até 1000 graus por segundo</translation>
        </message>
        <message>
            <source>Enter a whole number of milliseconds from 1</source>
            <translation>Insira um número inteiro de milissegundos, a partir de 1</translation>
        </message>
        <message>
            <source>Enter an hour angle from -180 to 180 degrees</source>
            <translation>Insira um ângulo horário de -180 a 180 graus</translation>
        </message>
    </context>
    <context>
        <name>TonightBestPage</name>
        <message>
            <source>Deep Sky</source>
            <translation>Céu profundo</translation>
        </message>
        <message>
            <source>Planet</source>
            <translation>Planetas</translation>
        </message>
        <message>
            <source>Double Star</source>
            <translation>Estrelas duplas</translation>
        </message>
    </context>
    <context>
        <name>TrackingPage</name>
        <message>
            <source>No Tracking</source>
            <translation>Sem rastreamento</translation>
        </message>
        <message>
            <source>Sidereal</source>
            <translation>Sideral</translation>
        </message>
        <message>
            <source>Lunar</source>
            <translation>Lunar</translation>
        </message>
        <message>
            <source>Solar</source>
            <translation>Solar</translation>
        </message>
        <message>
            <source>Point and Track</source>
            <translation>Apontar e rastrear</translation>
        </message>
        <message>
            <source>PPEC Playback</source>
            <translation>Reprodução PPEC</translation>
        </message>
        <message>
            <source>Playback requires up to %1 minutes to become stable</source>
            <translation>A reprodução leva até %1 minutos para estabilizar</translation>
        </message>
    </context>
    <context>
        <name>TrailPointsPopup</name>
        <message>
            <source>Go To</source>
            <translation>Ir para</translation>
        </message>
        <message>
            <source>Waiting</source>
            <translation>Aguardando</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Rastreamento</translation>
        </message>
        <message>
            <source>Warning: manual EQ flipping mode</source>
            <translation>Aviso: modo de inversão EQ manual</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>UI_DmsInput</name>
        <message>
            <source>%1: enter whole units from %2 to %3, minutes 0 to 59 and seconds below 60</source>
            <translation>%1: insira unidades inteiras de %2 a %3, minutos de 0 a 59 e segundos abaixo de 60</translation>
        </message>
    </context>
    <context>
        <name>UI_MainHeader</name>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Alt-Az Mode</source>
            <translation>Modo altazimutal</translation>
        </message>
        <message>
            <source>Equatorial Mode</source>
            <translation>Modo equatorial</translation>
        </message>
    </context>
    <context>
        <name>UI_NumberField</name>
        <message>
            <source>Enter a number from %1 to %2</source>
            <translation>Insira um número de %1 a %2</translation>
        </message>
        <message>
            <source>Enter a whole number from %1 to %2</source>
            <translation>Insira um número inteiro de %1 a %2</translation>
        </message>
    </context>
    <context>
        <name>UiBlockingMessage</name>
        <message>
            <source>Please wait</source>
            <translation>Aguarde</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>UserInterfacePage</name>
        <message>
            <source>Off</source>
            <translation>Desligado</translation>
        </message>
        <message>
            <source>On</source>
            <translation>Ligado</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Night Mode</source>
            <translation>Modo noturno</translation>
        </message>
        <message>
            <source>Footer Padding</source>
            <translation>Margem inferior</translation>
        </message>
        <message>
            <source>Vibration</source>
            <translation>Vibração</translation>
        </message>
        <message>
            <source>Keep screen on</source>
            <translation>Manter a tela ligada</translation>
        </message>
    </context>
    <context>
        <name>UserObjectPage</name>
        <message>
            <source>Enter a name to save the object under</source>
            <translation>Insira um nome para salvar o objeto</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>AR</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Eixo1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Eixo2</translation>
        </message>
        <message>
            <source>Cannot read mount position</source>
            <translation>Não foi possível ler a posição da montagem</translation>
        </message>
        <message>
            <source>Altitude out of limits</source>
            <translation>Altura fora dos limites</translation>
        </message>
        <message>
            <source>Object Name</source>
            <translation>Nome do objeto</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Objeto atual</translation>
        </message>
        <message>
            <source>Go To</source>
            <translation>Ir para</translation>
        </message>
        <message>
            <source>R.A.: enter hours from 0 to 24, minutes 0 to 59 and seconds below 60</source>
            <translation>AR: insira horas de 0 a 24, minutos de 0 a 59 e segundos abaixo de 60</translation>
        </message>
        <message>
            <source>Dec: enter degrees from -180 to 180, minutes 0 to 59 and seconds below 60</source>
            <translation>Dec: insira graus de -180 a 180, minutos de 0 a 59 e segundos abaixo de 60</translation>
        </message>
        <message>
            <source>Axis1: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Eixo1: insira graus de -540 a 540, minutos de 0 a 59 e segundos abaixo de 60</translation>
        </message>
        <message>
            <source>Axis2: enter degrees from -540 to 540, minutes 0 to 59 and seconds below 60</source>
            <translation>Eixo2: insira graus de -540 a 540, minutos de 0 a 59 e segundos abaixo de 60</translation>
        </message>
        <message>
            <source>Objects</source>
            <translation>Objetos</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carregar</translation>
        </message>
    </context>
    <context>
        <name>UserObjectsMenu</name>
        <message>
            <source>Celestial Objects</source>
            <translation>Objetos celestes</translation>
        </message>
        <message>
            <source>Terrestrial Objects</source>
            <translation>Objetos terrestres</translation>
        </message>
    </context>
    <context>
        <name>UtilityMenu</name>
        <message>
            <source>Information</source>
            <translation>Informações</translation>
        </message>
        <message>
            <source>Tracking</source>
            <translation>Rastreamento</translation>
        </message>
        <message>
            <source>Tonight's Best</source>
            <translation>Destaques da noite</translation>
        </message>
        <message>
            <source>Hibernate</source>
            <translation>Hibernar</translation>
        </message>
        <message>
            <source>PM Sharing</source>
            <translation>Compartilhar modelo</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avançado</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Opening page in external app...</source>
            <translation>Abrindo a página em um app externo...</translation>
        </message>
        <message>
            <source>Point and Go</source>
            <translation>Apontar e ir</translation>
        </message>
        <message>
            <source>Identify</source>
            <translation>Identificar</translation>
        </message>
    </context>
    <context>
        <name>WifiConfigPage</name>
        <message>
            <source>Open</source>
            <translation>Aberta</translation>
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
            <translation>Ponto de acesso</translation>
        </message>
        <message>
            <source>Station</source>
            <translation>Estação</translation>
        </message>
        <message>
            <source>Connected via %1 network</source>
            <translation>Conectado pela rede %1</translation>
        </message>
        <message>
            <source>WiFi Network</source>
            <translation>Rede Wi-Fi</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Modify Access Point</source>
            <translation>Alterar ponto de acesso</translation>
        </message>
        <message>
            <source>Access Point Mode</source>
            <translation>Modo ponto de acesso</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Read default AP settings</source>
            <translation>Ler configurações padrão do AP</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Segurança</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Canal</translation>
        </message>
        <message>
            <source>Modify Station</source>
            <translation>Alterar estação</translation>
        </message>
        <message>
            <source>Station Mode</source>
            <translation>Modo estação</translation>
        </message>
        <message>
            <source>(Unavailable)</source>
            <translation>(Indisponível)</translation>
        </message>
        <message>
            <source>Both SSID and Password are case-sensitive</source>
            <translation>O SSID e a senha diferenciam maiúsculas de minúsculas</translation>
        </message>
        <message>
            <source>Use DHCP</source>
            <translation>Usar DHCP</translation>
        </message>
        <message>
            <source>Fixed IP</source>
            <translation>IP fixo</translation>
        </message>
        <message>
            <source>Read settings</source>
            <translation>Ler configurações</translation>
        </message>
        <message>
            <source>Settings written</source>
            <translation>Configurações gravadas</translation>
        </message>
        <message>
            <source>Failed to write settings</source>
            <translation>Falha ao gravar as configurações</translation>
        </message>
        <message>
            <source>Intermediate Wi-Fi setting written.</source>
            <translation>Configuração intermediária de Wi-Fi gravada.</translation>
        </message>
        <message>
            <source>Please re-connect Wi-Fi to %1 network.</source>
            <translation>Reconecte o Wi-Fi à rede %1.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
        <message>
            <source>reading the mode</source>
            <translation>leitura do modo</translation>
        </message>
        <message>
            <source>reading the access point</source>
            <translation>leitura do ponto de acesso</translation>
        </message>
        <message>
            <source>reading the station</source>
            <translation>leitura da estação</translation>
        </message>
        <message>
            <source>writing the mode</source>
            <translation>gravação do modo</translation>
        </message>
        <message>
            <source>writing the access point</source>
            <translation>gravação do ponto de acesso</translation>
        </message>
        <message>
            <source>writing the station&apos;s network</source>
            <translation>gravação da rede da estação</translation>
        </message>
        <message>
            <source>writing the station&apos;s address</source>
            <translation>gravação do endereço da estação</translation>
        </message>
        <message>
            <source>The Wi-Fi module gave no usable answer (%1).</source>
            <translation>O módulo Wi-Fi não deu uma resposta utilizável (%1).</translation>
        </message>
        <message>
            <source>The Wi-Fi module did not answer (%1).</source>
            <translation>O módulo Wi-Fi não respondeu (%1).</translation>
        </message>
    </context>
    <context>
        <name>mount</name>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>The exposure must be a whole number of seconds, at least 1</source>
            <translation>A exposição deve ser um número inteiro de segundos, no mínimo 1</translation>
        </message>
        <message>
            <source>The pause must be a whole number of seconds, at least 1</source>
            <translation>A pausa deve ser um número inteiro de segundos, no mínimo 1</translation>
        </message>
        <message>
            <source>At least 1 photo</source>
            <translation>No mínimo 1 foto</translation>
        </message>
        <message>
            <source>Star</source>
            <translation>Estrela</translation>
        </message>
        <message>
            <source>DSO</source>
            <translation>Objeto de céu profundo</translation>
        </message>
        <message>
            <source>Solar System</source>
            <translation>Sistema Solar</translation>
        </message>
        <message>
            <source>Magnitude</source>
            <translation>Magnitude</translation>
        </message>
        <message>
            <source>R.A.</source>
            <translation>AR</translation>
        </message>
        <message>
            <source>Dec</source>
            <translation>Dec</translation>
        </message>
        <message>
            <source>Axis1</source>
            <translation>Eixo1</translation>
        </message>
        <message>
            <source>Axis2</source>
            <translation>Eixo2</translation>
        </message>
        <message>
            <source>Current object</source>
            <translation>Objeto atual</translation>
        </message>
        <message>
            <source>%1 is not a number</source>
            <translation>%1 não é um número</translation>
        </message>
        <message>
            <source>Sync refused: the position is not a number</source>
            <translation>Sincronização recusada: a posição não é um número</translation>
        </message>
        <message>
            <source>Tracking refused: the target position is not a number</source>
            <translation>Rastreamento recusado: a posição do alvo não é um número</translation>
        </message>
        <message>
            <source>Tracking refused: the target is too close to the Sun</source>
            <translation>Rastreamento recusado: o alvo está muito perto do Sol</translation>
        </message>
        <message>
            <source>Tracking refused: the target is outside the altitude limits</source>
            <translation>Rastreamento recusado: o alvo está fora dos limites de altura</translation>
        </message>
        <message>
            <source>Go-To refused: the target position is not a number</source>
            <translation>GoTo recusado: a posição do alvo não é um número</translation>
        </message>
        <message>
            <source>Slew refused: the speed is not a number</source>
            <translation>Movimento recusado: a velocidade não é um número</translation>
        </message>
        <message>
            <source>Park target</source>
            <translation>Posição de estacionamento</translation>
        </message>
        <message>
            <source>Park refused: the park position is not a number</source>
            <translation>Estacionamento recusado: a posição de estacionamento não é um número</translation>
        </message>
        <message>
            <source>Hibernate data removed</source>
            <translation>Dados de hibernação removidos</translation>
        </message>
        <message>
            <source>The mount does not answer and was disconnected. It may still be tracking, slewing or finishing a Go-To at its last command: connect again to control it.</source>
            <translation>A montagem não responde e foi desligada. Pode ainda estar a rastrear, a mover-se ou a concluir um Ir para segundo o seu último comando: ligue novamente para a controlar.</translation>
        </message>
        <message>
            <source>The mount restarted and lost its position: connect again. Tracking and any Go-To have stopped.</source>
            <translation>A montagem reiniciou e perdeu a sua posição: ligue novamente. O rastreamento e qualquer Ir para em curso foram parados.</translation>
        </message>
        <message>
            <source>The mount did not confirm that it stopped as it was disconnected: it may still be moving. Check the telescope, and switch the mount off if it moves.</source>
            <translation>A montagem não confirmou que parou ao ser desligada: pode ainda estar em movimento. Verifique o telescópio e desligue a alimentação da montagem se ela se mover.</translation>
        </message>
        <message>
            <source>The second axis was moving when the mount was connected and has been stopped.</source>
            <translation>O segundo eixo estava em movimento ao ligar a montagem e foi parado.</translation>
        </message>
        <message>
            <source>The first axis was moving when the mount was connected and has been stopped.</source>
            <translation>O primeiro eixo estava em movimento ao ligar a montagem e foi parado.</translation>
        </message>
        <message>
            <source>The mount was moving when it was connected and has been stopped.</source>
            <translation>A montagem estava em movimento ao ligar e foi parada.</translation>
        </message>
        <message>
            <source>Auto-home refused: the offset is not a number</source>
            <translation>Posição inicial automática recusada: o deslocamento não é um número</translation>
        </message>
        <message>
            <source>Trail refused: it cannot be followed</source>
            <translation>Trajetória recusada: ela não pode ser seguida</translation>
        </message>
        <message>
            <source>Trail refused: a point is not a number</source>
            <translation>Trajetória recusada: um ponto não é um número</translation>
        </message>
        <message>
            <source>Trail refused: a point is too close to the Sun</source>
            <translation>Trajetória recusada: um ponto está muito perto do Sol</translation>
        </message>
        <message>
            <source>Automatic alignment is not available</source>
            <translation>O alinhamento automático não está disponível</translation>
        </message>
        <message>
            <source>Go-To refused: the target is too close to the Sun</source>
            <translation>GoTo recusado: o alvo está muito perto do Sol</translation>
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
            <translation>Início do alinhamento automático {0}. {1} pontos</translation>
        </message>
        <message>
            <source>At rough initial position {0}. Tracking...</source>
            <translation>Na posição inicial aproximada {0}. Rastreando...</translation>
        </message>
        <message>
            <source>Reading {0} sensor...</source>
            <translation>Lendo o sensor {0}...</translation>
        </message>
        <message>
            <source>Failed to read {0} sensor</source>
            <translation>Falha ao ler o sensor {0}</translation>
        </message>
        <message>
            <source>Sensor {0} at {1} deg. Moving {2} deg...</source>
            <translation>Sensor {0} em {1} graus. Movendo {2} graus...</translation>
        </message>
        <message>
            <source>Skipping {0} because near pole. ({1} deg)</source>
            <translation>Ignorando {0} por estar perto do polo. ({1} graus)</translation>
        </message>
        <message>
            <source>Target at {0}. Slewing...</source>
            <translation>Alvo em {0}. Movendo...</translation>
        </message>
        <message>
            <source>Waiting {0} ms until tracking is stable...</source>
            <translation>Aguardando {0} ms até o rastreamento estabilizar...</translation>
        </message>
        <message>
            <source>Stellarium Target</source>
            <translation>Alvo do Stellarium</translation>
        </message>
        <message>
            <source>Alignment data and location loaded</source>
            <translation>Dados de alinhamento e localização carregados</translation>
        </message>
        <message>
            <source>Communication error</source>
            <translation>Erro de comunicação</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Conectando</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Cannot Connect</source>
            <translation>Não foi possível conectar</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <translation>Desconectando</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <translation>Desconectado</translation>
        </message>
        <message>
            <source>Cannot detect mount mode</source>
            <translation>Não foi possível detectar o modo da montagem</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Pointing model does not match mount</source>
            <translation>O modelo de apontamento não corresponde à montagem</translation>
        </message>
        <message>
            <source>Pointing model loaded</source>
            <translation>Modelo de apontamento carregado</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualidade</translation>
        </message>
        <message>
            <source>Coordinates</source>
            <translation>Coordenadas</translation>
        </message>
        <message>
            <source>Azimuth/Altitude</source>
            <translation>Azimute/Altura</translation>
        </message>
        <message>
            <source>H.A./Dec</source>
            <translation>AH/Dec</translation>
        </message>
        <message>
            <source>R.A./Dec</source>
            <translation>AR/Dec</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Eixos</translation>
        </message>
        <message>
            <source>Polaris</source>
            <translation>Polaris</translation>
        </message>
        <message>
            <source>Clock Position</source>
            <translation>Posição no relógio</translation>
        </message>
        <message>
            <source>Hour Angle</source>
            <translation>Ângulo horário</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>LMST</source>
            <translation>LMST</translation>
        </message>
        <message>
            <source>GMST</source>
            <translation>GMST</translation>
        </message>
        <message>
            <source>Local Time</source>
            <translation>Hora local</translation>
        </message>
        <message>
            <source>Greenwich Time</source>
            <translation>Hora de Greenwich</translation>
        </message>
        <message>
            <source>Alignment</source>
            <translation>Alinhamento</translation>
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
            <translation>Inclinação</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versão</translation>
        </message>
        <message>
            <source>App</source>
            <translation>App</translation>
        </message>
        <message>
            <source>Motor Board</source>
            <translation>Placa do motor</translation>
        </message>
        <message>
            <source>Basic Information</source>
            <translation>Informações básicas</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>R.A./Dec (now)</source>
            <translation>AR/Dec (atual)</translation>
        </message>
        <message>
            <source>R.A./Dec (J2000)</source>
            <translation>AR/Dec (J2000)</translation>
        </message>
        <message>
            <source>H.A./Dec (apparent)</source>
            <translation>AH/Dec (aparente)</translation>
        </message>
        <message>
            <source>Azimuth/Altitude (apparent)</source>
            <translation>Azimute/Altura (aparente)</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Visibilidade</translation>
        </message>
        <message>
            <source>Rise Time</source>
            <translation>Nascer</translation>
        </message>
        <message>
            <source>Transit Time</source>
            <translation>Trânsito</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Ocaso</translation>
        </message>
        <message>
            <source>Always above horizon</source>
            <translation>Sempre acima do horizonte</translation>
        </message>
        <message>
            <source>Always below horizon</source>
            <translation>Sempre abaixo do horizonte</translation>
        </message>
        <message>
            <source>Too close to Sun</source>
            <translation>Muito perto do Sol</translation>
        </message>
        <message>
            <source>Altitude outside of limits</source>
            <translation>Altura fora dos limites</translation>
        </message>
        <message>
            <source>Device orientation</source>
            <translation>Orientação do dispositivo</translation>
        </message>
        <message>
            <source>No measured Mel Maz. Please perform alignment with 2 or 3 stars.</source>
            <translation>Sem Mel e Maz medidos. Faça um alinhamento com 2 ou 3 estrelas.</translation>
        </message>
        <message>
            <source>Error: Cannot read axis coordinates</source>
            <translation>Erro: não foi possível ler as coordenadas dos eixos</translation>
        </message>
        <message>
            <source>Polar alignment finished</source>
            <translation>Alinhamento polar concluído</translation>
        </message>
        <message>
            <source>Failed to update alignment data</source>
            <translation>Falha ao atualizar os dados de alinhamento</translation>
        </message>
        <message>
            <source>Alignment failed: the mount position could not be read</source>
            <translation>Falha no alinhamento: não foi possível ler a posição da montagem</translation>
        </message>
        <message>
            <source>Alignment failed: a star is too close to the pole</source>
            <translation>Falha no alinhamento: uma estrela está muito perto do polo</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are too close together</source>
            <translation>Falha no alinhamento: as estrelas estão muito próximas umas das outras</translation>
        </message>
        <message>
            <source>Alignment failed: the stars are almost opposite each other</source>
            <translation>Falha no alinhamento: as estrelas estão quase opostas entre si</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot fix the pointing model. Choose other stars</source>
            <translation>Falha no alinhamento: estas estrelas não determinam o modelo de apontamento. Escolha outras estrelas</translation>
        </message>
        <message>
            <source>Alignment failed: these stars cannot show the collimation error. Choose stars at other declinations</source>
            <translation>Falha no alinhamento: com estas estrelas não é possível medir o erro de colimação. Escolha estrelas em outras declinações</translation>
        </message>
        <message>
            <source>Alignment failed: the readings do not fit these stars. Check that each star was centred</source>
            <translation>Falha no alinhamento: as leituras não correspondem a estas estrelas. Verifique se cada estrela estava centralizada</translation>
        </message>
        <message>
            <source>2-Star Alignment</source>
            <translation>Alinhamento com 2 estrelas</translation>
        </message>
        <message>
            <source>3-Star Alignment</source>
            <translation>Alinhamento com 3 estrelas</translation>
        </message>
        <message>
            <source>Brightest Star Alignment</source>
            <translation>Alinhamento pela estrela mais brilhante</translation>
        </message>
        <message>
            <source>North-Level Alignment</source>
            <translation>Alinhamento Norte e Nível</translation>
        </message>
        <message>
            <source>1-Star Alignment</source>
            <translation>Alinhamento com 1 estrela</translation>
        </message>
        <message>
            <source>Choose 1st Star</source>
            <translation>Escolha a 1ª estrela</translation>
        </message>
        <message>
            <source>Choose 2nd Star</source>
            <translation>Escolha a 2ª estrela</translation>
        </message>
        <message>
            <source>Choose 3rd Star</source>
            <translation>Escolha a 3ª estrela</translation>
        </message>
        <message>
            <source>Level your telescope and point it to north.</source>
            <translation>Nivele o telescópio e aponte-o para o norte.</translation>
        </message>
        <message>
            <source>Adjust %s of mount to bring star to center of eyepiece</source>
            <translation>Ajuste %s da montagem para levar a estrela ao centro da ocular</translation>
        </message>
        <message>
            <source>Azimuth</source>
            <translation>o azimute</translation>
        </message>
        <message>
            <source>Latitude</source>
            <translation>a latitude</translation>
        </message>
        <message>
            <source>Choose Polar Align Star</source>
            <translation>Escolha a estrela para o alinhamento polar</translation>
        </message>
        <message>
            <source>The mount does not answer</source>
            <translation>A montagem não responde</translation>
    </message>
    <message>
            <source>Sync refused: too near the pole to correct the pointing</source>
            <translation>Sincronização recusada: demasiado perto do polo para corrigir o apontamento</translation>
        </message>
        <message>
            <source>Sync refused: there is no pointing model yet</source>
            <translation>Sincronização recusada: ainda não há modelo de apontamento</translation>
        </message>
        <message>
            <source>Sync refused: the samples do not fit one pointing model</source>
            <translation>Sincronização recusada: as amostras não se ajustam a um único modelo de apontamento</translation>
        </message>
        <message>
            <source>Not followed: no point could be reached in time</source>
            <translation>Não seguida: nenhum ponto pôde ser alcançado a tempo</translation>
        </message>
    </context>
</TS>
