<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ru_RU">
<context>
    <name>CalculationWorker</name>
    <message>
        <location filename="../core/calculationworker.cpp" line="+112"/>
        <source>Расчёт прерван: не хватило памяти для его точек. Уменьшите число частот или точек наблюдения.</source>
        <translation>Calcul interrompu : la mémoire ne suffit pas pour ses points. Réduisez le nombre de fréquences ou de points d&apos;observation.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Файл данных не прочитан: при этом числе точек наблюдения в память поместится не больше %L1 строк данных.</source>
        <translation>Le fichier de données n&apos;a pas été lu : avec ce nombre de points d&apos;observation, la mémoire contient au plus %L1 lignes de données.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Файл данных не прочитан: в нём есть строка длиннее %L1 символов.</source>
        <translation>Le fichier de données n’a pas été lu : il contient une ligne de plus de %L1 caractères.</translation>
    </message>
</context>
<context>
    <name>CustomPlotItem</name>
    <message>
        <location filename="../output/frequencyunit.cpp" line="+20"/>
        <source>Частота, Гц</source>
        <translation>Fréquence, Hz</translation>
    </message>
    <message>
        <location filename="../output/curvestyle.cpp" line="+58"/>
        <source>ЭЭ, дБ</source>
        <translation>EB, dB</translation>
    </message>
    <message>
        <location filename="../window/shownchart.cpp" line="+32"/>
        <location filename="../plot/customplotitem.cpp" line="+39"/>
        <source>Расчёт</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location filename="../plot/customplotitem.cpp" line="+131"/>
        <location line="+18"/>
        <source>Нет графика для сохранения</source>
        <translation>Aucun graphique à enregistrer</translation>
    </message>
    <message>
        <location filename="../plot/readouttext.cpp" line="+17"/>
        <source>%1 дБ</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location filename="../output/frequencyunit.cpp" line="-7"/>
        <source>ГГц</source>
        <translation>GHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота, ГГц</source>
        <translation>Fréquence, GHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота, МГц</source>
        <translation>Fréquence, MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота, кГц</source>
        <translation>Fréquence, kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../plot/readouttext.cpp" line="-1"/>
        <source>не вычислена</source>
        <translation>non calculée</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Курсор: %1, %2</source>
        <translation>Curseur : %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 на %3</source>
        <translation>%1 : %2 à %3</translation>
    </message>
    <message>
        <location filename="../output/curvestyle.cpp" line="-34"/>
        <source>Формула</source>
        <translation>Formule</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Полноволновой расчёт (openEMS)</source>
        <translation>Calcul pleine onde (openEMS)</translation>
    </message>
</context>
<context>
    <name>DesignPanel</name>
    <message>
        <location filename="../window/designpanel.cpp" line="+17"/>
        <source>%1 МГц</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Ни одно значение %1 от %2 до %3 не даёт ЭЭ ≥ %4 дБ во всей полосе</source>
        <translation>Aucune valeur de %1 de %2 à %3 ne donne une EB ≥ %4 dB sur toute la bande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Требование выполняется лишь вне применимости метода: при %1 = %2 %3</source>
        <translation>L&apos;exigence n&apos;est satisfaite qu&apos;hors du domaine de validité de la méthode : pour %1 = %2 %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Наибольшее %1</source>
        <translation>Plus grande valeur : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименьшее %1</source>
        <translation>Plus petite valeur : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ограничено допустимым диапазоном параметра (%1 – %2); наименьшая ЭЭ в полосе %3 дБ на %4</source>
        <translation>Limité par la plage admise du paramètre (%1 – %2) ; l&apos;EB la plus faible dans la bande est %3 dB à %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ограничивающая частота %1: ЭЭ %2 дБ</source>
        <translation>Fréquence limitante %1 : EB %2 dB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ответ ограничен применимостью метода: %1</source>
        <translation>Le domaine de validité de la méthode limite la réponse : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЭЭ не монотонна по %1: требование выполняется на нескольких участках, ответ — край крайнего из них</source>
        <translation>L&apos;EB n&apos;est pas monotone en %1 : l&apos;exigence est tenue sur plusieurs intervalles ; la réponse termine le plus extérieur</translation>
    </message>
</context>
<context>
    <name>DesignQuestion</name>
    <message>
        <location filename="../core/designquestion.cpp" line="+136"/>
        <source>Правила не принимают нынешнее значение «%1»</source>
        <translation>Les règles refusent la valeur actuelle de « %1 »</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Правила не ограничивают «%1» сверху: задайте диапазон поиска</source>
        <translation>Les règles ne bornent pas « %1 » par le haut : indiquez une plage de recherche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Правила не ограничивают «%1» снизу: задайте диапазон поиска</source>
        <translation>Les règles ne bornent pas « %1 » par le bas : indiquez une plage de recherche</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Требуемая эффективность экранирования должна быть числом</source>
        <translation>L’efficacité de blindage requise doit être un nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Полоса частот должна быть положительной, нижняя частота не выше верхней</source>
        <translation>La bande de fréquences doit être positive, sa fréquence basse pas au-dessus de la haute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Полоса требует больше миллиона частот при шаге расчёта</source>
        <translation>Au pas du calcul, la bande demande plus d’un million de fréquences</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Начало диапазона поиска должно быть меньше конца</source>
        <translation>Le début de la plage de recherche doit être inférieur à sa fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Правила не принимают конец диапазона поиска</source>
        <translation>Les règles refusent la fin de la plage de recherche</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+27"/>
        <location line="+21"/>
        <source>Поиск остановлен</source>
        <translation>Recherche arrêtée</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <location filename="../window/fieldlabels.cpp" line="+17"/>
        <source>Расположение</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Расстояние между центрами апертур</source>
        <translation>Entraxe des ouvertures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Количество апертур</source>
        <translation>Nombre d&apos;ouvertures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гор.</source>
        <translation>Hor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Верт.</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Толщина</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>σ (С/м)</source>
        <translation>σ (S/m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Радиус</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Высота</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ширина</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>F min</source>
        <translation>F min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F max</source>
        <translation>F max</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кол-во точек</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кол-во точек наблюдения</source>
        <translation>Points d&apos;observation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шаг интегрирования</source>
        <translation>Pas d&apos;intégration</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>FullwaveCheck</name>
    <message>
        <location filename="../qml/FullwaveCheck.qml" line="+14"/>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Полноволновая проверка</source>
        <translation>Vérification pleine onde</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>openEMS считает…</source>
        <translation>openEMS calcule…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>осталось %1</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Полноволновая проверка не удалась: %1</source>
        <translation>La vérification pleine onde a échoué : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Полноволновая проверка отменена</source>
        <translation>Vérification pleine onde annulée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>неизвестно</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>openEMS: из кэша (расчёт занял %1)</source>
        <translation>openEMS : depuis le cache (le calcul a pris %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>openEMS: расчёт занял %1</source>
        <translation>openEMS : le calcul a pris %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; затухание экстраполировано, оценка ошибки %1 дБ</source>
        <translation>; amortissement extrapolé, erreur estimée %1 dB</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Тот же корпус рассчитывается методом FDTD (openEMS); кривая ляжет поверх кривой формулы.</source>
        <translation>Le même boîtier est simulé par la méthode FDTD (openEMS) ; sa courbe est tracée sur celle de la formule.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Грубая сетка (минуты)</source>
        <translation>Maillage grossier (minutes)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Точная сетка, толстые стенки (десятки минут)</source>
        <translation>Maillage fin, parois épaisses (dizaines de minutes)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 ячеек, %2 шагов по времени, около %3</source>
        <translation>%1 cellules, %2 pas de temps, environ %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Нужен решатель openEMS. Установите его командой:
%1</source>
        <translation>Le solveur openEMS est nécessaire. Installez-le avec :
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Запустить</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FullwaveChecker</name>
    <message>
        <location filename="../fullwaveui/fullwavechecker.cpp" line="+92"/>
        <source>Полноволновая проверка моделирует корпус рассчитанного метода: сначала выполните расчёт.</source>
        <translation>La vérification pleine onde simule le boîtier d&apos;une méthode calculée : lancez d&apos;abord un calcul.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Полноволновая проверка моделирует корпус метода, а не данные из файла.</source>
        <translation>La vérification pleine onde simule le boîtier d&apos;une méthode, pas des données d&apos;un fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Нет полноволновой модели: %1</source>
        <translation>Pas de modèle pleine onde : %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Показанные точки сменились во время проверки; её результат сохранён, и для тех же точек повторная проверка будет мгновенной.</source>
        <translation>Les points affichés ont changé pendant la vérification ; son résultat est conservé, et la même vérification sera instantanée.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Не удалось удалить устаревший файл %1</source>
        <translation>Impossible de supprimer le fichier périmé %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Не удалось сохранить полноволновой результат в %1: %2</source>
        <translation>Impossible d&apos;enregistrer le résultat pleine onde dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>HomeForm</name>
    <message>
        <location filename="../qml/HomeForm.qml" line="+32"/>
        <source>На экране: последний расчёт</source>
        <translation>À l&apos;écran : le dernier calcul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: снимок 1</source>
        <translation>À l&apos;écran : instantané 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: снимок 2</source>
        <translation>À l&apos;écran : instantané 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: разность снимков 1 − 2</source>
        <translation>À l&apos;écran : différence des instantanés 1 − 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: результаты из файла</source>
        <translation>À l&apos;écran : résultats lus dans un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране нет результатов</source>
        <translation>Aucun résultat à l&apos;écran</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, осталось около %1</source>
        <translation>, encore environ %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3D отображение</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Расчёт не начат: %1</source>
        <translation>Le calcul n&apos;a pas démarré : %1</translation>
    </message>
    <message>
        <location line="+119"/>
        <location line="+49"/>
        <source>ЭЭ, дБ</source>
        <translation>EB, dB</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>ЭЭ в точке (@xLabel, @zLabel м): @yLabel дБ</source>
        <translation>EB au point (@xLabel, @zLabel m) : @yLabel dB</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Сетка</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Вычислить</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Очистить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Стоп</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Время вычислений: </source>
        <translation>Durée du calcul : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Кол-во итераций: </source>
        <translation>Itérations : </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Граф.1</source>
        <translation>Tracé 1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Граф.2</source>
        <translation>Tracé 2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Дельта</source>
        <translation>Delta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Сброс</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>Выберите цвет</source>
        <translation>Choisissez une couleur</translation>
    </message>
</context>
<context>
    <name>MethodBias</name>
    <message>
        <location filename="../core/methodbias.cpp" line="+114"/>
        <source>с полноволновым расчётом не сравнивался: корпус этого метода им не моделируется</source>
        <translation>non comparé au calcul pleine onde : il ne modélise pas le boîtier de cette méthode</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>от %1 до %2 дБ (|Δ| %3 дБ)</source>
        <translation>de %1 à %2 dB (|Δ| %3 dB)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>при моде %1 с полноволновым расчётом не сравнивался (сравнивался при %2)</source>
        <translation>non comparée au calcul pleine onde pour le mode %1 (comparée pour %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>против полноволнового расчёта (случаев: %n, эталонных корпусов: %1): ниже первого резонанса %2, около него %3, выше %4; первый резонанс %5 %</source>
        <translation>
            <numerusform>face au calcul pleine onde, %n cas sur %1 boîtiers de référence : sous la première résonance %2, autour %3, au-dessus %4 ; première résonance %5 %</numerusform>
            <numerusform>face au calcul pleine onde, %n cas sur %1 boîtiers de référence : sous la première résonance %2, autour %3, au-dessus %4 ; première résonance %5 %</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>при моде %1 %2</source>
        <translation>pour le mode %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — для сравнения вариантов, а не для абсолютной ЭЭ</source>
        <translation> — pour comparer des variantes, pas pour une EB absolue</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>MethodName</name>
    <message>
        <location filename="../core/methodname.cpp" line="+10"/>
        <source>Nie et al. (волноводные диаграммы)</source>
        <translation>Nie et al. (diagrammes de guides d&apos;ondes)</translation>
    </message>
</context>
<context>
    <name>ModelWarnings</name>
    <message>
        <location filename="../core/modelwarnings.cpp" line="+53"/>
        <source>Выше %1 МГц в корпусе распространяется мода %2, которой нет в модели</source>
        <translation>Au-dessus de %1 MHz, le mode %2, absent du modèle, se propage dans le boîtier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выше %1 МГц апертура длиннее длины волны</source>
        <translation>Au-dessus de %1 MHz, l&apos;ouverture est plus longue que la longueur d&apos;onde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Стенка толще %1 мм: модель считает её тонкой рядом с апертурой</source>
        <translation>La paroi dépasse %1 mm : le modèle la suppose mince devant l&apos;ouverture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Точка наблюдения ближе %1 мм к апертуре: мода %2, которой нет в модели, там ещё заметна</source>
        <translation>Le point d&apos;observation est à moins de %1 mm de l&apos;ouverture : le mode %2, absent du modèle, s&apos;y fait encore sentir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Выше %1 МГц шаг решётки больше половины длины волны</source>
        <translation>Au-dessus de %1 MHz, le pas du réseau dépasse la demi-longueur d&apos;onde</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <location filename="../core/parameterfile.cpp" line="+69"/>
        <source>число</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>целое число</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>true или false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>строка</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>файл не в формате JSON (позиция %1: %2)</source>
        <translation>JSON non valide à la position %1 : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 задан больше одного раза</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>это не файл параметров (&quot;format&quot; не &quot;%1&quot;)</source>
        <translation>pas un fichier de paramètres (&quot;format&quot; n&apos;est pas &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>версия формата %1 не число; запишите её как %2, без кавычек</source>
        <translation>la version du format %1 n&apos;est pas un nombre ; écrivez-la %2, sans guillemets</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(нет)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>версия формата %1 не поддерживается (программа читает версию %2)</source>
        <translation>la version du format %1 n&apos;est pas prise en charge (ce programme lit la version %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;parameters&quot; нет или это не объект</source>
        <translation>&quot;parameters&quot; manque ou n&apos;est pas un objet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>неизвестный параметр %1</source>
        <translation>paramètre inconnu %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: ожидается %2</source>
        <translation>%1 doit être %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>файла нет</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>это папка, а не файл</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>нет права читать файл</source>
        <translation>pas le droit de lire le fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>файл не открывается</source>
        <translation>le fichier ne s&apos;ouvre pas</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <location filename="../core/rulesupport.cpp" line="+15"/>
        <source>Размер должен быть положительным числом</source>
        <translation>La dimension doit être un nombre positif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Количество должно быть целым положительным числом</source>
        <translation>Le nombre doit être un entier positif</translation>
    </message>
    <message>
        <location filename="../core/aperturerules.cpp" line="+104"/>
        <source>Проводимость должна быть положительным числом</source>
        <translation>La conductivité doit être un nombre positif</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+110"/>
        <source>Апертура выше стенки корпуса</source>
        <translation>L&apos;ouverture est plus haute que la paroi du boîtier</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Апертуры соседних рядов касаются друг друга</source>
        <translation>Les ouvertures de rangées voisines se touchent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ряды апертур не помещаются по высоте стенки</source>
        <translation>Les rangées d&apos;ouvertures dépassent la hauteur de la paroi</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Апертура шире стенки корпуса</source>
        <translation>L&apos;ouverture est plus large que la paroi du boîtier</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Апертуры соседних столбцов касаются друг друга</source>
        <translation>Les ouvertures de colonnes voisines se touchent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцы апертур не помещаются по ширине стенки</source>
        <translation>Les colonnes d&apos;ouvertures dépassent la largeur de la paroi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Центр апертуры должен лежать внутри стенки корпуса</source>
        <translation>Le centre de l&apos;ouverture doit se trouver sur la paroi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Апертура выходит за край стенки корпуса</source>
        <translation>L&apos;ouverture dépasse le bord de la paroi du boîtier</translation>
    </message>
    <message>
        <location line="+121"/>
        <location line="+18"/>
        <source>Апертура шире торца цилиндра</source>
        <translation>L&apos;ouverture est plus large que le fond du cylindre</translation>
    </message>
    <message>
        <location filename="../core/sweeprules.cpp" line="+23"/>
        <location line="+10"/>
        <source>Частота должна быть положительным числом</source>
        <translation>La fréquence doit être un nombre positif</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Нижняя частота должна быть меньше верхней</source>
        <translation>La fréquence minimale doit être inférieure à la maximale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Верхняя частота должна быть больше нижней</source>
        <translation>La fréquence maximale doit être supérieure à la minimale</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Слишком много точек: частоты × точки наблюдения не поместятся в память</source>
        <translation>Trop de points : fréquences × points d&apos;observation ne tiennent pas en mémoire</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Индекс моды должен быть от 0 до 10 000</source>
        <translation>L&apos;indice de mode doit être compris entre 0 et 10 000</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Точка наблюдения должна лежать внутри корпуса</source>
        <translation>Le point d&apos;observation doit se trouver dans le boîtier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Интервалов интегрирования должно быть не больше 100 000 000</source>
        <translation>Il faut au plus 100 000 000 intervalles d&apos;intégration</translation>
    </message>
    <message>
        <location filename="../core/choicerules.cpp" line="+23"/>
        <source>Нет метода с таким номером</source>
        <translation>Aucune méthode ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет единицы частоты с таким номером</source>
        <translation>Aucune unité de fréquence ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида корпуса с таким номером</source>
        <translation>Aucun type de boîtier ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет поля с таким номером</source>
        <translation>Aucun champ ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида апертур с таким номером</source>
        <translation>Aucune disposition d’ouvertures ne porte ce numéro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Проницаемость должна быть положительным числом</source>
        <translation>La perméabilité doit être un nombre positif</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Площадь должна быть неотрицательным числом</source>
        <translation>L’aire doit être un nombre positif ou nul</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Эффективность поглощения должна быть от 0 до 1</source>
        <translation>L’efficacité d’absorption doit être comprise entre 0 et 1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Антенн должно быть целое число от 0 до 10 000</source>
        <translation>Le nombre d’antennes doit être un entier de 0 à 10 000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида облучения с таким номером</source>
        <translation>Aucun éclairement ne porte ce numéro</translation>
    </message>
</context>
<context>
    <name>ParameterVariation</name>
    <message>
        <location filename="../core/parametervariation.cpp" line="+45"/>
        <source>Нет параметра «%1»</source>
        <translation>Il n’y a pas de paramètre « %1 »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«%1» — не числовой параметр</source>
        <translation>« %1 » n’est pas un paramètre numérique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>«%1» задаёт оси самого расчёта и не может быть второй осью</source>
        <translation>« %1 » fixe les axes du calcul lui-même et ne peut pas être un second axe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Расчёт по файлу данных не читает параметров метода</source>
        <translation>Un calcul sur fichier de données ne lit aucun paramètre de méthode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выбранный метод не читает параметр «%1»</source>
        <translation>La méthode choisie ne lit pas le paramètre « %1 »</translation>
    </message>
</context>
<context>
    <name>PlotCurves</name>
    <message>
        <location filename="../core/plotcurves.cpp" line="+43"/>
        <source>Вне допущений модели</source>
        <translation>Hors des hypothèses du modèle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Мало мод для средней ЭЭ</source>
        <translation>Trop peu de modes pour une EB moyenne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ниже требуемой ЭЭ</source>
        <translation>Sous l’EB requise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Полноволновой расчёт достоверен</source>
        <translation>Calcul pleine onde valide</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Требуемая ЭЭ %1 дБ</source>
        <translation>EB requise %1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../plot/hzformatter.cpp" line="+65"/>
        <source>×10³</source>
        <translation>×10³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>×10⁶</source>
        <translation>×10⁶</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>×10⁹</source>
        <translation>×10⁹</translation>
    </message>
</context>
<context>
    <name>RangeField</name>
    <message>
        <location filename="../window/rangefield.cpp" line="+36"/>
        <source>Значение должно быть числом</source>
        <translation>La valeur doit être un nombre</translation>
    </message>
</context>
<context>
    <name>ReferenceCurves</name>
    <message>
        <location filename="../window/referencecurves.cpp" line="+77"/>
        <source>Баланс мощности считается для прямоугольного корпуса по его параметрам</source>
        <translation>Le bilan de puissance se calcule pour un boîtier rectangulaire à partir de ses paramètres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Баланс мощности: %1</source>
        <translation>Bilan de puissance : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Баланс мощности (среднее ЭЭ)</source>
        <translation>Bilan de puissance (EB moyenne)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ниже %1 ГГц (большая из f60 и частоты Шрёдера) мод в корпусе мало или они не перекрываются: среднее ЭЭ там не описывает поле в одной точке</source>
        <translation>Sous %1 GHz (la plus haute de f60 et de la fréquence de Schroeder) le boîtier a trop peu de modes ou ils ne se recouvrent pas : l&apos;EB moyenne n&apos;y décrit pas le champ en un point</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <location filename="../core/resultfile.cpp" line="+127"/>
        <source>строка %1: заголовок не называет параметр третьего столбца («# frequency, SE, lVal» через табуляцию)</source>
        <translation>ligne %1 : l’en-tête ne nomme aucun paramètre en troisième colonne (« # frequency, SE, lVal » séparés par des tabulations)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>строка %1: заголовок не в начале файла (два файла в одном?)</source>
        <translation>ligne %1 : un en-tête ailleurs qu’au début du fichier (deux fichiers joints ?)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>строка %1: не три числа через табуляцию (строка повреждена или обрезана)</source>
        <translation>ligne %1 : pas trois nombres séparés par des tabulations (ligne endommagée ou tronquée)</translation>
    </message>
</context>
<context>
    <name>RulesOfThumb</name>
    <message>
        <location filename="../core/rulesofthumbcurves.cpp" line="+41"/>
        <source>Отт: одна апертура</source>
        <translation>Ott : une ouverture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Отт: %1 в ряд</source>
        <translation>Ott : %1 en ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Уайт: %1 отверстий</source>
        <translation>White : %1 trous</translation>
    </message>
</context>
<context>
    <name>RunDescription</name>
    <message>
        <location filename="../window/rundescription.cpp" line="+43"/>
        <source>%1 = %2 мм</source>
        <translation>%1 = %2 mm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Файл данных «%1»</source>
        <translation>Fichier de données « %1 »</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 точек наблюдения</source>
        <translation>%1 points d’observation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1–%2 МГц, %3 × %4 точек</source>
        <translation>%1–%2 MHz, %3 × %4 points</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1–%2 МГц, %3 точек × %4 значений %5 (%6 … %7)</source>
        <translation>%1–%2 MHz, %3 points × %4 valeurs de %5 (%6 … %7)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Файл результатов «%1»</source>
        <translation>Fichier de résultats « %1 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Разность снимков 1 и 2</source>
        <translation>Différence des instantanés 1 et 2</translation>
    </message>
</context>
<context>
    <name>SecondAxis</name>
    <message>
        <location filename="../core/secondaxis.cpp" line="+18"/>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>См/м</source>
        <translation>S/m</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../window/secondaxischoice.cpp" line="+23"/>
        <source>Вторая ось</source>
        <translation>Second axe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>от</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>до</source>
        <translation>à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>значений</source>
        <translation>valeurs</translation>
    </message>
    <message>
        <location filename="../core/secondaxis.cpp" line="+9"/>
        <source>Точка наблюдения, м</source>
        <translation>Point d&apos;observation, m</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <location filename="../window/secondaxischoice.cpp" line="-7"/>
        <source>Число значений должно быть целым от 2 до %1</source>
        <translation>Le nombre de valeurs doit être un entier de 2 à %1</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Начало и конец диапазона совпадают</source>
        <translation>La plage commence et finit à la même valeur</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Ни одно значение %1 не может быть рассчитано: %2</source>
        <translation>Aucune valeur de %1 ne peut être calculée : %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 = %2 пропущено: %3</source>
        <translation>%1 = %2 ignorée : %3</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>и ещё %n значений пропущено</source>
        <translation>
            <numerusform>et %n autre valeur ignorée</numerusform>
            <numerusform>et %n autres valeurs ignorées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShieldingField</name>
    <message>
        <location filename="../core/shieldingfield.cpp" line="+8"/>
        <source>Магнитное поле</source>
        <translation>Champ magnétique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Электрическое поле</source>
        <translation>Champ électrique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Оба поля</source>
        <translation>Les deux champs</translation>
    </message>
</context>
<context>
    <name>ShownResults</name>
    <message>
        <location filename="../window/shownresults.cpp" line="+92"/>
        <source>Для дельты нужны оба снимка.</source>
        <translation>Le delta demande les deux instantanés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Дельта не вычислена: снимки сделаны на разных частотах или в разных точках наблюдения.</source>
        <translation>Delta non calculé : les instantanés portent sur d’autres fréquences ou d’autres points d’observation.</translation>
    </message>
</context>
<context>
    <name>SweepController</name>
    <message>
        <location filename="../window/sweepcontroller.cpp" line="+101"/>
        <source>Снимок 1: %1</source>
        <translation>Instantané 1 : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Снимок 2: %1</source>
        <translation>Instantané 2 : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Точка наблюдения: %1 мм</source>
        <translation>Point d’observation : %1 mm</translation>
    </message>
    <message>
        <location filename="../window/shownchart.cpp" line="+57"/>
        <source>%1 (в точке %2 м)</source>
        <translation>%1 (au point %2 m)</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Снимок 1</source>
        <translation>Instantané 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снимок 2</source>
        <translation>Instantané 2</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>%1 на %2 МГц</source>
        <translation>%1 à %2 MHz</translation>
    </message>
    <message>
        <location filename="../core/methodcomparison.cpp" line="+75"/>
        <source>Сравнение методов заняло бы около %1 с: уменьшите число частот</source>
        <translation>La comparaison des méthodes prendrait environ %1 s : réduisez le nombre de fréquences</translation>
    </message>
    <message>
        <location filename="../window/runnotice.cpp" line="+18"/>
        <source>Расчёт не дал ни одной точки.</source>
        <translation>Le calcul n&apos;a donné aucun point.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>У %1 из %2 точек ЭЭ не определена (не число).</source>
        <translation>%1 points sur %2 n&apos;ont pas d&apos;EB définie (pas un nombre).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ЭЭ бесконечна во всех точках: график пуст.</source>
        <translation>L&apos;EB est infinie en tous les points : le graphique est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>У %1 из %2 точек ЭЭ бесконечна.</source>
        <translation>%1 points sur %2 ont une EB infinie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Файл данных не выбран: выберите его на странице расчёта.</source>
        <translation>Aucun fichier de données choisi : choisissez-le sur la page de calcul.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл данных «%1» не открывается.</source>
        <translation>Le fichier de données « %1 » ne s’ouvre pas.</translation>
    </message>
</context>
<context>
    <name>calculating</name>
    <message>
        <location filename="../qml/calculating.qml" line="+20"/>
        <source>Вычисление</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Точка наблюдения</source>
        <translation>Point d&apos;observation</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Функция</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Правило Рунге</source>
        <translation>Règle de Runge</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ГГц</source>
        <translation>GHz</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Загрузка из файла</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Выбрать файл</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Выберите файл</source>
        <translation>Choisissez un fichier</translation>
    </message>
</context>
<context>
    <name>fullwave</name>
    <message>
        <location filename="../fullwave/enclosuremodel.cpp" line="+52"/>
        <source>у апертуры нет площади</source>
        <translation>l’ouverture n’a pas de surface</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>апертура выходит за переднюю стенку</source>
        <translation>une ouverture dépasse la paroi avant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>апертуры решётки перекрываются (расстояние между центрами меньше апертуры)</source>
        <translation>les ouvertures du réseau se chevauchent (entraxe plus petit que l’ouverture)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>в расчёте нет точек</source>
        <translation>le balayage n’a aucun point</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>полноволновой проверке нужны частоты выше 0 Гц</source>
        <translation>la vérification pleine onde demande des fréquences supérieures à 0 Hz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>точка наблюдения лежит вне корпуса</source>
        <translation>un point d’observation est hors du boîtier</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>четверть корпуса (магнитная стенка x = a/2, электрическая y = b/2)</source>
        <translation>un quart du boîtier (paroi magnétique en x = a/2, paroi électrique en y = b/2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>половина корпуса (магнитная стенка x = a/2)</source>
        <translation>la moitié du boîtier (paroi magnétique en x = a/2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>половина корпуса (электрическая стенка y = b/2)</source>
        <translation>la moitié du boîtier (paroi électrique en y = b/2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>весь корпус</source>
        <translation>le boîtier entier</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>полноволновая проверка моделирует прямоугольные корпуса; цилиндрический не моделируется</source>
        <translation>la vérification pleine onde modélise les boîtiers rectangulaires ; le cylindre n’est pas modélisé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ширина, высота и глубина корпуса должны быть больше нуля</source>
        <translation>la largeur, la hauteur et la profondeur du boîtier doivent être positives</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>толщина стенки отрицательна</source>
        <translation>l’épaisseur de paroi est négative</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>в решётке должно быть от 1 до %1 апертур</source>
        <translation>le réseau doit compter de 1 à %1 ouvertures</translation>
    </message>
    <message>
        <location filename="../fullwave/fullwavecheck.cpp" line="+62"/>
        <source>не удаётся создать временную папку: %1</source>
        <translation>impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <location filename="../fullwave/fullwavejob.cpp" line="+126"/>
        <source>решатель исключил часть корпуса из моделирования («Unused primitive» в %1)</source>
        <translation>le solveur a laissé une partie du boîtier hors de la simulation (« Unused primitive » dans %1)</translation>
    </message>
    <message>
        <location filename="../fullwave/openemsrun.cpp" line="+73"/>
        <source>для полноволновой проверки нужен решатель openEMS; установите его командой «%1»</source>
        <translation>la vérification pleine onde demande le solveur openEMS ; installez-le avec « %1 »</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>решатель не запустился: %1</source>
        <translation>le solveur n’a pas pu démarrer : %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>решатель завершился с кодом %1; конец его журнала: «%2»</source>
        <translation>le solveur s’est arrêté avec le code de sortie %1 ; fin de son journal : « %2 »</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+36"/>
        <source>3D Calyxon</source>
        <translation>3D Calyxon</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Параметры из «%1» не открыты: %2</source>
        <translation>Paramètres de « %1 » non ouverts : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Параметры в «%1» не сохранены: %2</source>
        <translation>Paramètres non enregistrés dans « %1 » : %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>В файле «%1» нет точек результатов: показаны прежние результаты</source>
        <translation>« %1 » ne contient aucun point de résultat : les résultats précédents restent affichés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл «%1» не удаётся прочитать</source>
        <translation>Impossible de lire « %1 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Файл «%1» не удаётся записать: результаты не сохранены</source>
        <translation>Impossible d&apos;écrire « %1 » : les résultats ne sont pas enregistrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Файл «%1» не удаётся записать (%2): результаты не сохранены</source>
        <translation>Le fichier « %1 » ne peut pas être écrit (%2) : les résultats ne sont pas enregistrés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В файле «%1» больше строк, чем поместится в память: файл не загружен</source>
        <translation>Le fichier « %1 » a plus de lignes que la mémoire ne peut en contenir : il n&apos;a pas été chargé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В файле «%1» есть слишком длинная строка: это не файл результатов, файл не загружен</source>
        <translation>« %1 » contient une ligne bien trop longue pour un fichier de résultats : le fichier n’a pas été chargé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Файл «%1» повреждён, %2: файл не загружен</source>
        <translation>Le fichier « %1 » est endommagé, %2 : le fichier n’a pas été chargé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Чтение файла «%1» остановлено: показаны прежние результаты</source>
        <translation>Lecture de « %1 » arrêtée : les résultats précédents restent affichés</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Открыть…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сохранить…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Открыть параметры…</source>
        <translation>Ouvrir des paramètres…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сохранить параметры…</source>
        <translation>Enregistrer les paramètres…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Недавние параметры</source>
        <translation>Paramètres récents</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Сравнение методов</source>
        <translation>Comparaison des méthodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Чтение файла «%1»</source>
        <translation>Lecture de « %1 »</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Стоп</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+10"/>
        <source>Задать параметры</source>
        <translation>Définir les paramètres</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Задать геометрию</source>
        <translation>Définir la géométrie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Вычислить</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Запустить</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Превышен лимит итераций. Запуск вычислений может привести к ошибке в работе программы.</source>
        <translation>La limite d’itérations est dépassée. Lancer le calcul peut provoquer une erreur du programme.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ожидаемое время: около %1 с. Память: около %2 МБ.</source>
        <translation>Durée prévue : environ %1 s. Mémoire : environ %2 Mo.</translation>
    </message>
    <message>
        <location line="-278"/>
        <source>Ожидаемое время вычислений (с): </source>
        <translation>Durée de calcul prévue (s) : </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Объем памяти (МБ): </source>
        <translation>Mémoire (Mo) : </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Сложность вычислений: </source>
        <translation>Complexité du calcul : </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Файл</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Новый</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Открыть</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сохранить</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Моделирование</source>
        <translation>Modélisation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Вычисление</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Результаты</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Настройки</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Сохранить результаты</source>
        <translation>Enregistrer les résultats</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>Результаты (*.txt)</source>
        <translation>Résultats (*.txt)</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+14"/>
        <location line="+12"/>
        <location line="+11"/>
        <source>Все файлы (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Открыть параметры</source>
        <translation>Ouvrir des paramètres</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Параметры (*.json)</source>
        <translation>Paramètres (*.json)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Сохранить параметры</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Выберите файл</source>
        <translation>Choisissez un fichier</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Новый расчёт</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Результаты последнего расчёта не сохранены в файл. Удалить их?</source>
        <translation>Les résultats du dernier calcul ne sont pas enregistrés dans un fichier. Les abandonner ?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Предупреждение!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>О программе - Calyxon v1.9</source>
        <translation>À propos - Calyxon v1.9</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Свидетельство о регистрации</source>
        <translation>Certificat d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Разработчики: команда 3D Calyxon
Благодарим всех, кто проверял расчёты
Исходный код: в архиве с программой</source>
        <translation>Développeurs : l&apos;équipe 3D Calyxon
Merci à tous ceux qui ont vérifié les calculs
Code source : dans l&apos;archive du programme</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Эффективность экранирования корпусов</source>
        <translation>Efficacité de blindage des boîtiers</translation>
    </message>
</context>
<context>
    <name>modeling</name>
    <message>
        <location filename="../qml/modeling.qml" line="+19"/>
        <source>Моделирование</source>
        <translation>Modélisation</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Корпус  (величины указаны в метрах)</source>
        <translation>Boîtier  (dimensions en mètres)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Апертура</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Корпус больше 10 м не изображается</source>
        <translation>Les boîtiers de plus de 10 m ne sont pas dessinés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Больше 100 апертур не изображается</source>
        <translation>Plus de 100 ouvertures ne sont pas dessinées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>При таких размерах корпус не удаётся построить</source>
        <translation>Le boîtier ne peut pas être construit avec ces dimensions</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../qml/results.qml" line="+13"/>
        <source>Результаты</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Баланс мощности</source>
        <translation>Bilan de puissance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Правила оценки</source>
        <translation>Règles empiriques</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ЭЭ от частоты</source>
        <translation>EB selon la fréquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЭЭ от: %1</source>
        <translation>EB selon : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>на частоте, МГц:</source>
        <translation>à la fréquence, MHz :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Лог. шкала частот</source>
        <translation>Fréquences en échelle log.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Требуемая ЭЭ, дБ:</source>
        <translation>EB requise, dB :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Сравнить методы</source>
        <translation>Comparer les méthodes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Исходный вид</source>
        <translation>Vue initiale</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Экспорт…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Вопрос проектирования</source>
        <translation>Question de conception</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Наибольшее</source>
        <translation>Plus grande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименьшее</source>
        <translation>Plus petite</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>при ЭЭ ≥</source>
        <translation>avec EB ≥</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>дБ в полосе от</source>
        <translation>dB dans la bande de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>до</source>
        <translation>à</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Стоп</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Найти</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Сравнение методов остановлено</source>
        <translation>Comparaison des méthodes arrêtée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Не удалось сохранить: </source>
        <translation>Échec de l&apos;enregistrement : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Размер графика</source>
        <translation>Taille du graphique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Далее…</source>
        <translation>Suivant…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ширина (пикс., пт):</source>
        <translation>Largeur (px, pt) :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Высота (пикс., пт):</source>
        <translation>Hauteur (px, pt) :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Масштаб PNG:</source>
        <translation>Échelle PNG :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Экспорт графика</source>
        <translation>Exporter le graphique</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <location filename="../qml/settings.qml" line="+10"/>
        <source>Настройки</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Шрифт</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Шрифт уменьшен до %1 пт: при большем размере подписи страниц не помещаются</source>
        <translation>Police réduite à %1 pt : au-delà, les libellés ne tiennent plus dans les pages</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Выберите шрифт</source>
        <translation>Choisissez une police</translation>
    </message>
</context>
</TS>
