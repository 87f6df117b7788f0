<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CalculationWorker</name>
    <message>
        <location filename="../core/calculationworker.cpp" line="+112"/>
        <source>Расчёт прерван: не хватило памяти для его точек. Уменьшите число частот или точек наблюдения.</source>
        <translation>Calculation stopped: there was not enough memory for its points. Lower the number of frequencies or observation points.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Файл данных не прочитан: при этом числе точек наблюдения в память поместится не больше %L1 строк данных.</source>
        <translation>The data file was not read: with this many observation points, memory holds at most %L1 data lines.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Файл данных не прочитан: в нём есть строка длиннее %L1 символов.</source>
        <translation>The data file was not read: it has a line longer than %L1 characters.</translation>
    </message>
</context>
<context>
    <name>CustomPlotItem</name>
    <message>
        <location filename="../output/frequencyunit.cpp" line="+20"/>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <location filename="../output/curvestyle.cpp" line="+58"/>
        <source>ЭЭ, дБ</source>
        <translation>SE, dB</translation>
    </message>
    <message>
        <location filename="../window/shownchart.cpp" line="+32"/>
        <location filename="../plot/customplotitem.cpp" line="+39"/>
        <source>Расчёт</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../plot/customplotitem.cpp" line="+131"/>
        <location line="+18"/>
        <source>Нет графика для сохранения</source>
        <translation>There is no plot to save</translation>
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
        <translation>Frequency, GHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Частота, кГц</source>
        <translation>Frequency, kHz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../plot/readouttext.cpp" line="-1"/>
        <source>не вычислена</source>
        <translation>not computed</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Курсор: %1, %2</source>
        <translation>Cursor: %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 на %3</source>
        <translation>%1: %2 at %3</translation>
    </message>
    <message>
        <location filename="../output/curvestyle.cpp" line="-34"/>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Полноволновой расчёт (openEMS)</source>
        <translation>Full-wave (openEMS)</translation>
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
        <translation>No value of %1 from %2 to %3 gives SE ≥ %4 dB over the whole band</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Требование выполняется лишь вне применимости метода: при %1 = %2 %3</source>
        <translation>The requirement is met only outside the method&apos;s validity: at %1 = %2 %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Наибольшее %1</source>
        <translation>Largest %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Наименьшее %1</source>
        <translation>Smallest %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ограничено допустимым диапазоном параметра (%1 – %2); наименьшая ЭЭ в полосе %3 дБ на %4</source>
        <translation>Limited by the parameter&apos;s valid range (%1 – %2); the lowest SE in the band is %3 dB at %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ограничивающая частота %1: ЭЭ %2 дБ</source>
        <translation>Limiting frequency %1: SE %2 dB</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ответ ограничен применимостью метода: %1</source>
        <translation>The method&apos;s validity ends the answer: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЭЭ не монотонна по %1: требование выполняется на нескольких участках, ответ — край крайнего из них</source>
        <translation>The SE is not monotone in %1: the requirement holds on several stretches; the answer ends the outermost one</translation>
    </message>
</context>
<context>
    <name>DesignQuestion</name>
    <message>
        <location filename="../core/designquestion.cpp" line="+136"/>
        <source>Правила не принимают нынешнее значение «%1»</source>
        <translation>The rules refuse the present value of “%1”</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Правила не ограничивают «%1» сверху: задайте диапазон поиска</source>
        <translation>The rules set no upper bound on “%1”: give a search range</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Правила не ограничивают «%1» снизу: задайте диапазон поиска</source>
        <translation>The rules set no lower bound on “%1”: give a search range</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Требуемая эффективность экранирования должна быть числом</source>
        <translation>The required shielding effectiveness must be a number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Полоса частот должна быть положительной, нижняя частота не выше верхней</source>
        <translation>The frequency band must be positive, its lower frequency not above its upper one</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Полоса требует больше миллиона частот при шаге расчёта</source>
        <translation>At the sweep&apos;s step the band needs more than a million frequencies</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Начало диапазона поиска должно быть меньше конца</source>
        <translation>The search range must start below its end</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Правила не принимают конец диапазона поиска</source>
        <translation>The rules refuse the end of the search range</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+27"/>
        <location line="+21"/>
        <source>Поиск остановлен</source>
        <translation>Search stopped</translation>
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
        <translation>Center-to-center spacing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Количество апертур</source>
        <translation>Number of apertures</translation>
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
        <translation>Thickness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>σ (С/м)</source>
        <translation>σ (S/m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Радиус</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ширина</source>
        <translation>Width</translation>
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
        <translation>Number of points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Кол-во точек наблюдения</source>
        <translation>Observation points</translation>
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
        <translation>Integration step</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>Full-wave check</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>openEMS считает…</source>
        <translation>openEMS is computing…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>осталось %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Полноволновая проверка не удалась: %1</source>
        <translation>Full-wave check failed: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Полноволновая проверка отменена</source>
        <translation>Full-wave check cancelled</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>неизвестно</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>openEMS: из кэша (расчёт занял %1)</source>
        <translation>openEMS: from the cache (the run took %1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>openEMS: расчёт занял %1</source>
        <translation>openEMS: the run took %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>; затухание экстраполировано, оценка ошибки %1 дБ</source>
        <translation>; ring-down extrapolated, estimated error %1 dB</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Тот же корпус рассчитывается методом FDTD (openEMS); кривая ляжет поверх кривой формулы.</source>
        <translation>The same enclosure is simulated with the FDTD method (openEMS); its curve is drawn over the formula&apos;s.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Грубая сетка (минуты)</source>
        <translation>Coarse mesh (minutes)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Точная сетка, толстые стенки (десятки минут)</source>
        <translation>Fine mesh, thick walls (tens of minutes)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 ячеек, %2 шагов по времени, около %3</source>
        <translation>%1 cells, %2 time steps, about %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Нужен решатель openEMS. Установите его командой:
%1</source>
        <translation>The openEMS solver is needed. Install it with:
%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Запустить</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FullwaveChecker</name>
    <message>
        <location filename="../fullwaveui/fullwavechecker.cpp" line="+92"/>
        <source>Полноволновая проверка моделирует корпус рассчитанного метода: сначала выполните расчёт.</source>
        <translation>The full-wave check simulates the enclosure of a calculated method: run a calculation first.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Полноволновая проверка моделирует корпус метода, а не данные из файла.</source>
        <translation>The full-wave check simulates a method&apos;s enclosure, not data from a file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Нет полноволновой модели: %1</source>
        <translation>No full-wave model: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Показанные точки сменились во время проверки; её результат сохранён, и для тех же точек повторная проверка будет мгновенной.</source>
        <translation>The shown points changed during the check; its result is kept, and the check of the same points again will be instant.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Не удалось удалить устаревший файл %1</source>
        <translation>Could not remove the outdated file %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Не удалось сохранить полноволновой результат в %1: %2</source>
        <translation>Could not save the full-wave result to %1: %2</translation>
    </message>
</context>
<context>
    <name>HomeForm</name>
    <message>
        <location filename="../qml/HomeForm.qml" line="+32"/>
        <source>На экране: последний расчёт</source>
        <translation>On screen: the last calculation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: снимок 1</source>
        <translation>On screen: snapshot 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: снимок 2</source>
        <translation>On screen: snapshot 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: разность снимков 1 − 2</source>
        <translation>On screen: snapshot 1 − snapshot 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране: результаты из файла</source>
        <translation>On screen: results from a file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>На экране нет результатов</source>
        <translation>No results on screen</translation>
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
        <translation>, about %1 left</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3D отображение</source>
        <translation>3D view</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Расчёт не начат: %1</source>
        <translation>The calculation did not start: %1</translation>
    </message>
    <message>
        <location line="+119"/>
        <location line="+49"/>
        <source>ЭЭ, дБ</source>
        <translation>SE, dB</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>ЭЭ в точке (@xLabel, @zLabel м): @yLabel дБ</source>
        <translation>SE at point (@xLabel, @zLabel m): @yLabel dB</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Время вычислений: </source>
        <translation>Calculation time: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Кол-во итераций: </source>
        <translation>Iterations: </translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Граф.1</source>
        <translation>Plot 1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Граф.2</source>
        <translation>Plot 2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Дельта</source>
        <translation>Delta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Сброс</source>
        <translation>Forget</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+11"/>
        <source>Выберите цвет</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>MethodBias</name>
    <message>
        <location filename="../core/methodbias.cpp" line="+114"/>
        <source>с полноволновым расчётом не сравнивался: корпус этого метода им не моделируется</source>
        <translation>not compared with the full-wave check: it does not model this method&apos;s enclosure</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>от %1 до %2 дБ (|Δ| %3 дБ)</source>
        <translation>%1 to %2 dB (|Δ| %3 dB)</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>при моде %1 с полноволновым расчётом не сравнивался (сравнивался при %2)</source>
        <translation>not compared with full-wave at mode %1 (compared at %2)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>против полноволнового расчёта (случаев: %n, эталонных корпусов: %1): ниже первого резонанса %2, около него %3, выше %4; первый резонанс %5 %</source>
        <translation>
            <numerusform>against full-wave, %n case on %1 benchmark enclosures: below the first resonance %2, around it %3, above %4; first resonance %5 %</numerusform>
            <numerusform>against full-wave, %n cases on %1 benchmark enclosures: below the first resonance %2, around it %3, above %4; first resonance %5 %</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>при моде %1 %2</source>
        <translation>at mode %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> — для сравнения вариантов, а не для абсолютной ЭЭ</source>
        <translation> — for trends between designs, not for absolute SE</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MethodName</name>
    <message>
        <location filename="../core/methodname.cpp" line="+10"/>
        <source>Nie et al. (волноводные диаграммы)</source>
        <translation>Nie et al. (waveguide diagrams)</translation>
    </message>
</context>
<context>
    <name>ModelWarnings</name>
    <message>
        <location filename="../core/modelwarnings.cpp" line="+53"/>
        <source>Выше %1 МГц в корпусе распространяется мода %2, которой нет в модели</source>
        <translation>Above %1 MHz the mode %2, which the model leaves out, propagates in the box</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выше %1 МГц апертура длиннее длины волны</source>
        <translation>Above %1 MHz the aperture is longer than the wavelength</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Стенка толще %1 мм: модель считает её тонкой рядом с апертурой</source>
        <translation>The wall is thicker than %1 mm: the model takes it as thin beside the aperture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Точка наблюдения ближе %1 мм к апертуре: мода %2, которой нет в модели, там ещё заметна</source>
        <translation>The observation point is closer than %1 mm to the aperture: the mode %2, which the model leaves out, is still felt there</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Выше %1 МГц шаг решётки больше половины длины волны</source>
        <translation>Above %1 MHz the array pitch is more than half a wavelength</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <location filename="../core/parameterfile.cpp" line="+69"/>
        <source>число</source>
        <translation>a number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>целое число</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>строка</source>
        <translation>a string</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>файл не в формате JSON (позиция %1: %2)</source>
        <translation>not valid JSON at offset %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 задан больше одного раза</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>это не файл параметров (&quot;format&quot; не &quot;%1&quot;)</source>
        <translation>not a parameter file (&quot;format&quot; is not &quot;%1&quot;)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>версия формата %1 не число; запишите её как %2, без кавычек</source>
        <translation>format version %1 is not a number; write it as %2, without quotes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(нет)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>версия формата %1 не поддерживается (программа читает версию %2)</source>
        <translation>format version %1 is not supported (this program reads %2)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;parameters&quot; нет или это не объект</source>
        <translation>&quot;parameters&quot; is missing or not an object</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>неизвестный параметр %1</source>
        <translation>unknown parameter %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: ожидается %2</source>
        <translation>%1 must be %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>файла нет</source>
        <translation>no such file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>нет права читать файл</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>файл не открывается</source>
        <translation>the file cannot be opened</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <location filename="../core/rulesupport.cpp" line="+15"/>
        <source>Размер должен быть положительным числом</source>
        <translation>The size must be a positive number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Количество должно быть целым положительным числом</source>
        <translation>The count must be a whole positive number</translation>
    </message>
    <message>
        <location filename="../core/aperturerules.cpp" line="+104"/>
        <source>Проводимость должна быть положительным числом</source>
        <translation>The conductivity must be a positive number</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+110"/>
        <source>Апертура выше стенки корпуса</source>
        <translation>The aperture is higher than the wall of the enclosure</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Апертуры соседних рядов касаются друг друга</source>
        <translation>The apertures of neighbouring rows touch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ряды апертур не помещаются по высоте стенки</source>
        <translation>The rows of apertures do not fit the height of the wall</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Апертура шире стенки корпуса</source>
        <translation>The aperture is wider than the wall of the enclosure</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Апертуры соседних столбцов касаются друг друга</source>
        <translation>The apertures of neighbouring columns touch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцы апертур не помещаются по ширине стенки</source>
        <translation>The columns of apertures do not fit the width of the wall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Центр апертуры должен лежать внутри стенки корпуса</source>
        <translation>The centre of the aperture must lie within the wall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Апертура выходит за край стенки корпуса</source>
        <translation>The aperture extends past the edge of the wall of the enclosure</translation>
    </message>
    <message>
        <location line="+121"/>
        <location line="+18"/>
        <source>Апертура шире торца цилиндра</source>
        <translation>The aperture is wider than the end of the cylinder</translation>
    </message>
    <message>
        <location filename="../core/sweeprules.cpp" line="+23"/>
        <location line="+10"/>
        <source>Частота должна быть положительным числом</source>
        <translation>The frequency must be a positive number</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Нижняя частота должна быть меньше верхней</source>
        <translation>The lowest frequency must be below the highest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Верхняя частота должна быть больше нижней</source>
        <translation>The highest frequency must be above the lowest</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Слишком много точек: частоты × точки наблюдения не поместятся в память</source>
        <translation>Too many points: frequencies × observation points will not fit in memory</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Индекс моды должен быть от 0 до 10 000</source>
        <translation>The mode index must be between 0 and 10,000</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Точка наблюдения должна лежать внутри корпуса</source>
        <translation>The observation point must lie inside the enclosure</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Интервалов интегрирования должно быть не больше 100 000 000</source>
        <translation>There must be at most 100,000,000 integration intervals</translation>
    </message>
    <message>
        <location filename="../core/choicerules.cpp" line="+23"/>
        <source>Нет метода с таким номером</source>
        <translation>There is no method with this number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет единицы частоты с таким номером</source>
        <translation>There is no frequency unit with this number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида корпуса с таким номером</source>
        <translation>There is no enclosure kind with this number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет поля с таким номером</source>
        <translation>There is no field with this number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида апертур с таким номером</source>
        <translation>There is no aperture layout with this number</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Проницаемость должна быть положительным числом</source>
        <translation>The permeability must be a positive number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Площадь должна быть неотрицательным числом</source>
        <translation>The area must be a non-negative number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Эффективность поглощения должна быть от 0 до 1</source>
        <translation>The absorption efficiency must lie between 0 and 1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Антенн должно быть целое число от 0 до 10 000</source>
        <translation>The number of antennas must be a whole number from 0 to 10,000</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Нет вида облучения с таким номером</source>
        <translation>There is no illumination with this number</translation>
    </message>
</context>
<context>
    <name>ParameterVariation</name>
    <message>
        <location filename="../core/parametervariation.cpp" line="+45"/>
        <source>Нет параметра «%1»</source>
        <translation>There is no parameter “%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«%1» — не числовой параметр</source>
        <translation>“%1” is not a number parameter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>«%1» задаёт оси самого расчёта и не может быть второй осью</source>
        <translation>“%1” sets the axes of the sweep itself and cannot be a second axis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Расчёт по файлу данных не читает параметров метода</source>
        <translation>A data-file run reads no method parameters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Выбранный метод не читает параметр «%1»</source>
        <translation>The chosen method does not read the parameter “%1”</translation>
    </message>
</context>
<context>
    <name>PlotCurves</name>
    <message>
        <location filename="../core/plotcurves.cpp" line="+43"/>
        <source>Вне допущений модели</source>
        <translation>Outside the model&apos;s assumptions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Мало мод для средней ЭЭ</source>
        <translation>Too few modes for an average SE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ниже требуемой ЭЭ</source>
        <translation>Below the required SE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Полноволновой расчёт достоверен</source>
        <translation>Full-wave result valid</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Требуемая ЭЭ %1 дБ</source>
        <translation>Required SE %1 dB</translation>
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
        <translation>The value must be a number</translation>
    </message>
</context>
<context>
    <name>ReferenceCurves</name>
    <message>
        <location filename="../window/referencecurves.cpp" line="+77"/>
        <source>Баланс мощности считается для прямоугольного корпуса по его параметрам</source>
        <translation>The power balance is computed for a rectangular box from its parameters</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Баланс мощности: %1</source>
        <translation>Power balance: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Баланс мощности (среднее ЭЭ)</source>
        <translation>Power balance (average SE)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ниже %1 ГГц (большая из f60 и частоты Шрёдера) мод в корпусе мало или они не перекрываются: среднее ЭЭ там не описывает поле в одной точке</source>
        <translation>Below %1 GHz (the higher of f60 and the Schroeder frequency) the box has too few modes or they do not overlap: the average SE there does not describe the field at one point</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <location filename="../core/resultfile.cpp" line="+127"/>
        <source>строка %1: заголовок не называет параметр третьего столбца («# frequency, SE, lVal» через табуляцию)</source>
        <translation>line %1: the header names no parameter as the third column (“# frequency, SE, lVal” separated by tabs)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>строка %1: заголовок не в начале файла (два файла в одном?)</source>
        <translation>line %1: a header that is not at the start of the file (two files joined?)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>строка %1: не три числа через табуляцию (строка повреждена или обрезана)</source>
        <translation>line %1: not three numbers separated by tabs (the line is damaged or cut short)</translation>
    </message>
</context>
<context>
    <name>RulesOfThumb</name>
    <message>
        <location filename="../core/rulesofthumbcurves.cpp" line="+41"/>
        <source>Отт: одна апертура</source>
        <translation>Ott: one aperture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Отт: %1 в ряд</source>
        <translation>Ott: %1 in a row</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Уайт: %1 отверстий</source>
        <translation>White: %1 holes</translation>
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
        <translation>Data file “%1”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 точек наблюдения</source>
        <translation>%1 observation points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1–%2 МГц, %3 × %4 точек</source>
        <translation>%1–%2 MHz, %3 × %4 points</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1–%2 МГц, %3 точек × %4 значений %5 (%6 … %7)</source>
        <translation>%1–%2 MHz, %3 points × %4 values of %5 (%6 … %7)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Файл результатов «%1»</source>
        <translation>Result file “%1”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Разность снимков 1 и 2</source>
        <translation>Difference of snapshots 1 and 2</translation>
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
        <translation>Second axis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>от</source>
        <translation>from</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>значений</source>
        <translation>values</translation>
    </message>
    <message>
        <location filename="../core/secondaxis.cpp" line="+9"/>
        <source>Точка наблюдения, м</source>
        <translation>Observation point, m</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <location filename="../window/secondaxischoice.cpp" line="-7"/>
        <source>Число значений должно быть целым от 2 до %1</source>
        <translation>The number of values must be a whole number from 2 to %1</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Начало и конец диапазона совпадают</source>
        <translation>The range starts and ends at the same value</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Ни одно значение %1 не может быть рассчитано: %2</source>
        <translation>No value of %1 can be computed: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 = %2 пропущено: %3</source>
        <translation>%1 = %2 skipped: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>и ещё %n значений пропущено</source>
        <translation>
            <numerusform>and %n more value skipped</numerusform>
            <numerusform>and %n more values skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShieldingField</name>
    <message>
        <location filename="../core/shieldingfield.cpp" line="+8"/>
        <source>Магнитное поле</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Электрическое поле</source>
        <translation>Electric field</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Оба поля</source>
        <translation>Both fields</translation>
    </message>
</context>
<context>
    <name>ShownResults</name>
    <message>
        <location filename="../window/shownresults.cpp" line="+92"/>
        <source>Для дельты нужны оба снимка.</source>
        <translation>Delta needs both snapshots.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Дельта не вычислена: снимки сделаны на разных частотах или в разных точках наблюдения.</source>
        <translation>Delta not computed: the snapshots were taken at other frequencies or observation points.</translation>
    </message>
</context>
<context>
    <name>SweepController</name>
    <message>
        <location filename="../window/sweepcontroller.cpp" line="+101"/>
        <source>Снимок 1: %1</source>
        <translation>Snapshot 1: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Снимок 2: %1</source>
        <translation>Snapshot 2: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Точка наблюдения: %1 мм</source>
        <translation>Observation point: %1 mm</translation>
    </message>
    <message>
        <location filename="../window/shownchart.cpp" line="+57"/>
        <source>%1 (в точке %2 м)</source>
        <translation>%1 (at %2 m)</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Снимок 1</source>
        <translation>Snapshot 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Снимок 2</source>
        <translation>Snapshot 2</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>%1 на %2 МГц</source>
        <translation>%1 at %2 MHz</translation>
    </message>
    <message>
        <location filename="../core/methodcomparison.cpp" line="+75"/>
        <source>Сравнение методов заняло бы около %1 с: уменьшите число частот</source>
        <translation>Comparing the methods would take about %1 s: use fewer frequencies</translation>
    </message>
    <message>
        <location filename="../window/runnotice.cpp" line="+18"/>
        <source>Расчёт не дал ни одной точки.</source>
        <translation>The calculation gave no points.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>У %1 из %2 точек ЭЭ не определена (не число).</source>
        <translation>%1 of %2 points have no defined SE (not a number).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ЭЭ бесконечна во всех точках: график пуст.</source>
        <translation>The SE is infinite at every point: the plot is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>У %1 из %2 точек ЭЭ бесконечна.</source>
        <translation>%1 of %2 points have an infinite SE.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Файл данных не выбран: выберите его на странице расчёта.</source>
        <translation>No data file chosen: choose one on the calculation page.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл данных «%1» не открывается.</source>
        <translation>The data file “%1” cannot be opened.</translation>
    </message>
</context>
<context>
    <name>calculating</name>
    <message>
        <location filename="../qml/calculating.qml" line="+20"/>
        <source>Вычисление</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Точка наблюдения</source>
        <translation>Observation point</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Функция</source>
        <translation>Method</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Правило Рунге</source>
        <translation>Runge rule</translation>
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
        <translation>Load from file</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Выбрать файл</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Выберите файл</source>
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>fullwave</name>
    <message>
        <location filename="../fullwave/enclosuremodel.cpp" line="+52"/>
        <source>у апертуры нет площади</source>
        <translation>the aperture has no area</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>апертура выходит за переднюю стенку</source>
        <translation>an aperture reaches beyond the front wall</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>апертуры решётки перекрываются (расстояние между центрами меньше апертуры)</source>
        <translation>the apertures of the array overlap (centre distance smaller than the aperture)</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>в расчёте нет точек</source>
        <translation>the sweep has no points</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>полноволновой проверке нужны частоты выше 0 Гц</source>
        <translation>the full-wave check needs frequencies above 0 Hz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>точка наблюдения лежит вне корпуса</source>
        <translation>an observation point lies outside the box</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>четверть корпуса (магнитная стенка x = a/2, электрическая y = b/2)</source>
        <translation>a quarter of the box (magnetic wall at x = a/2, electric wall at y = b/2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>половина корпуса (магнитная стенка x = a/2)</source>
        <translation>half the box (magnetic wall at x = a/2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>половина корпуса (электрическая стенка y = b/2)</source>
        <translation>half the box (electric wall at y = b/2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>весь корпус</source>
        <translation>the whole box</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>полноволновая проверка моделирует прямоугольные корпуса; цилиндрический не моделируется</source>
        <translation>the full-wave check models rectangular enclosures; the cylindrical one is not modelled</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ширина, высота и глубина корпуса должны быть больше нуля</source>
        <translation>the box needs a positive width, height and depth</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>толщина стенки отрицательна</source>
        <translation>the wall thickness is negative</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>в решётке должно быть от 1 до %1 апертур</source>
        <translation>the array needs 1 to %1 apertures</translation>
    </message>
    <message>
        <location filename="../fullwave/fullwavecheck.cpp" line="+62"/>
        <source>не удаётся создать временную папку: %1</source>
        <translation>cannot create a temporary folder: %1</translation>
    </message>
    <message>
        <location filename="../fullwave/fullwavejob.cpp" line="+126"/>
        <source>решатель исключил часть корпуса из моделирования («Unused primitive» в %1)</source>
        <translation>the solver left part of the enclosure out of the simulation (&quot;Unused primitive&quot; in %1)</translation>
    </message>
    <message>
        <location filename="../fullwave/openemsrun.cpp" line="+73"/>
        <source>для полноволновой проверки нужен решатель openEMS; установите его командой «%1»</source>
        <translation>the full-wave check needs the openEMS solver; install it with &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>решатель не запустился: %1</source>
        <translation>the solver could not be started: %1</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>решатель завершился с кодом %1; конец его журнала: «%2»</source>
        <translation>the solver stopped with exit code %1; the end of its log: “%2”</translation>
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
        <translation>Parameters from “%1” not opened: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Параметры в «%1» не сохранены: %2</source>
        <translation>Parameters not saved to “%1”: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>В файле «%1» нет точек результатов: показаны прежние результаты</source>
        <translation>“%1” holds no result points: the previous results stay on screen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл «%1» не удаётся прочитать</source>
        <translation>“%1” cannot be read</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Файл «%1» не удаётся записать: результаты не сохранены</source>
        <translation>“%1” cannot be written: the results were not saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Файл «%1» не удаётся записать (%2): результаты не сохранены</source>
        <translation>The file “%1” cannot be written (%2): the results were not saved</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В файле «%1» больше строк, чем поместится в память: файл не загружен</source>
        <translation>The file “%1” has more lines than memory can hold: it was not loaded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В файле «%1» есть слишком длинная строка: это не файл результатов, файл не загружен</source>
        <translation>“%1” has a line far too long for a result file: the file was not loaded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Файл «%1» повреждён, %2: файл не загружен</source>
        <translation>The file “%1” is damaged, %2: the file was not loaded</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Чтение файла «%1» остановлено: показаны прежние результаты</source>
        <translation>Reading of “%1” stopped: the previous results stay on screen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Открыть параметры…</source>
        <translation>Open parameters…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сохранить параметры…</source>
        <translation>Save parameters…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Недавние параметры</source>
        <translation>Recent parameters</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Сравнение методов</source>
        <translation>Comparing methods</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Чтение файла «%1»</source>
        <translation>Reading “%1”</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+10"/>
        <source>Задать параметры</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Задать геометрию</source>
        <translation>Set geometry</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Запустить</source>
        <translation>Run</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Превышен лимит итераций. Запуск вычислений может привести к ошибке в работе программы.</source>
        <translation>The iteration limit is exceeded. Running the calculation may cause the program to fail.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ожидаемое время: около %1 с. Память: около %2 МБ.</source>
        <translation>Expected time: about %1 s. Memory: about %2 MB.</translation>
    </message>
    <message>
        <location line="-278"/>
        <source>Ожидаемое время вычислений (с): </source>
        <translation>Expected calculation time (s): </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Объем памяти (МБ): </source>
        <translation>Memory (MB): </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Сложность вычислений: </source>
        <translation>Calculation complexity: </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Моделирование</source>
        <translation>Modeling</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Вычисление</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Сохранить результаты</source>
        <translation>Save results</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+37"/>
        <source>Результаты (*.txt)</source>
        <translation>Results (*.txt)</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+14"/>
        <location line="+12"/>
        <location line="+11"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Открыть параметры</source>
        <translation>Open parameters</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>Параметры (*.json)</source>
        <translation>Parameters (*.json)</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Сохранить параметры</source>
        <translation>Save parameters</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Выберите файл</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Новый расчёт</source>
        <translation>New calculation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Результаты последнего расчёта не сохранены в файл. Удалить их?</source>
        <translation>The results of the last calculation have not been saved to a file. Discard them?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Предупреждение!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>О программе - Calyxon v1.9</source>
        <translation>About - Calyxon v1.9</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Свидетельство о регистрации</source>
        <translation>Registration certificate</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Разработчики: команда 3D Calyxon
Благодарим всех, кто проверял расчёты
Исходный код: в архиве с программой</source>
        <translation>Developers: the 3D Calyxon team
Thanks to all who checked the results
Source code: in the program&apos;s archive</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Эффективность экранирования корпусов</source>
        <translation>Shielding effectiveness of enclosures</translation>
    </message>
</context>
<context>
    <name>modeling</name>
    <message>
        <location filename="../qml/modeling.qml" line="+19"/>
        <source>Моделирование</source>
        <translation>Modeling</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Корпус  (величины указаны в метрах)</source>
        <translation>Enclosure  (dimensions in meters)</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Апертура</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Корпус больше 10 м не изображается</source>
        <translation>Enclosures larger than 10 m are not drawn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Больше 100 апертур не изображается</source>
        <translation>More than 100 apertures are not drawn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>При таких размерах корпус не удаётся построить</source>
        <translation>The enclosure cannot be built with these dimensions</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../qml/results.qml" line="+13"/>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Баланс мощности</source>
        <translation>Power balance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Правила оценки</source>
        <translation>Rules of thumb</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>ЭЭ от частоты</source>
        <translation>SE against frequency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЭЭ от: %1</source>
        <translation>SE against: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>на частоте, МГц:</source>
        <translation>at frequency, MHz:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Лог. шкала частот</source>
        <translation>Log frequency scale</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Требуемая ЭЭ, дБ:</source>
        <translation>Required SE, dB:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Сравнить методы</source>
        <translation>Compare methods</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Исходный вид</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Вопрос проектирования</source>
        <translation>Design question</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Наибольшее</source>
        <translation>Largest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наименьшее</source>
        <translation>Smallest</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>при ЭЭ ≥</source>
        <translation>with SE ≥</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>дБ в полосе от</source>
        <translation>dB in the band from</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Сравнение методов остановлено</source>
        <translation>Method comparison stopped</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Не удалось сохранить: </source>
        <translation>Could not save: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Размер графика</source>
        <translation>Plot size</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Далее…</source>
        <translation>Next…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Ширина (пикс., пт):</source>
        <translation>Width (px, pt):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Высота (пикс., пт):</source>
        <translation>Height (px, pt):</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Масштаб PNG:</source>
        <translation>PNG scale:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Экспорт графика</source>
        <translation>Export the plot</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <location filename="../qml/settings.qml" line="+10"/>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Шрифт уменьшен до %1 пт: при большем размере подписи страниц не помещаются</source>
        <translation>Font reduced to %1 pt: larger sizes do not fit the pages&apos; captions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Выберите шрифт</source>
        <translation>Choose a font</translation>
    </message>
</context>
</TS>
