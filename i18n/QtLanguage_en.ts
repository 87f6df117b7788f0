<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CustomPlotItem</name>
    <message>
        <location filename="../plot/curvestyle.cpp" line="+38"/>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ЭЭ, дБ</source>
        <translation>SE, dB</translation>
    </message>
    <message>
        <location filename="../plot/fullwavecurvestyle.cpp" line="+30"/>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полноволновой расчёт (openEMS)</source>
        <translation>Full-wave (openEMS)</translation>
    </message>
</context>
<context>
    <name>HomeForm</name>
    <message>
        <location filename="../qml/HomeForm.qml" line="+19"/>
        <source>3D отображение</source>
        <translation>3D view</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Точка наблюдения, м</source>
        <translation>Observation point, m</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ЭЭ, дБ</source>
        <translation>SE, dB</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ЭЭ в точке (@xLabel, @zLabel м): @yLabel дБ</source>
        <translation>SE at point (@xLabel, @zLabel m): @yLabel dB</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Сетка</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+59"/>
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
        <location line="+31"/>
        <source>Граф.1</source>
        <translation>Plot 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Граф.2</source>
        <translation>Plot 2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Дельта</source>
        <translation>Delta</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+11"/>
        <source>Выберите цвет</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>ParameterRules</name>
    <message>
        <location filename="../core/parameterrules.cpp" line="+65"/>
        <source>Размер должен быть положительным числом</source>
        <translation>The size must be a positive number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Количество должно быть целым положительным числом</source>
        <translation>The count must be a whole positive number</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Проводимость должна быть положительным числом</source>
        <translation>The conductivity must be a positive number</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Апертура выше стенки корпуса</source>
        <translation>The aperture is higher than the wall of the enclosure</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+69"/>
        <source>Апертуры соседних рядов касаются друг друга</source>
        <translation>The apertures of neighbouring rows touch</translation>
    </message>
    <message>
        <location line="-67"/>
        <location line="+49"/>
        <location line="+20"/>
        <source>Ряды апертур не помещаются по высоте стенки</source>
        <translation>The rows of apertures do not fit the height of the wall</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Апертура шире стенки корпуса</source>
        <translation>The aperture is wider than the wall of the enclosure</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+45"/>
        <source>Апертуры соседних столбцов касаются друг друга</source>
        <translation>The apertures of neighbouring columns touch</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+25"/>
        <location line="+20"/>
        <source>Столбцы апертур не помещаются по ширине стенки</source>
        <translation>The columns of apertures do not fit the width of the wall</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+8"/>
        <source>Центр апертуры должен лежать внутри стенки корпуса</source>
        <translation>The centre of the aperture must lie within the wall</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+10"/>
        <source>Апертура шире торца цилиндра</source>
        <translation>The aperture is wider than the end of the cylinder</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location line="+15"/>
        <source>Точка наблюдения должна лежать внутри корпуса</source>
        <translation>The observation point must lie inside the enclosure</translation>
    </message>
    <message>
        <location line="+15"/>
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
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../plot/hzformatter.cpp" line="+40"/>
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
    <name>calculating</name>
    <message>
        <location filename="../qml/calculating.qml" line="+16"/>
        <source>Вычисление</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Источник</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>F min</source>
        <translation>F min</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>F max</source>
        <translation>F max</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Кол-во точек</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Точка наблюдения</source>
        <translation>Observation point</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Кол-во точек наблюдения</source>
        <translation>Observation points</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Функция</source>
        <translation>Method</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Шаг интегрирования</source>
        <translation>Integration step</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Правило Рунге</source>
        <translation>Runge rule</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Загрузка из файла</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Выбрать файл</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Выберите файл</source>
        <translation>Choose a file</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../qml/main.qml" line="+26"/>
        <source>3D Calyxon</source>
        <translation>3D Calyxon</translation>
    </message>
    <message>
        <location line="+227"/>
        <location line="+7"/>
        <source>Задать параметры</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Задать геометрию</source>
        <translation>Set geometry</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ожидаемое время вычислений (с): </source>
        <translation>Expected calculation time (s): </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Объем памяти (МБ): </source>
        <translation>Memory (MB): </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сложность вычислений: </source>
        <translation>Calculation complexity: </translation>
    </message>
    <message>
        <location line="+45"/>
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
        <location line="+47"/>
        <location line="+13"/>
        <source>Выберите файл</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Предупреждение!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>	Превышен лимит итераций. 
Запуск вычислений может привести к ошибке 
в работе программы.</source>
        <translation>	Iteration limit exceeded. 
Running the calculation may cause 
the program to fail.</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../qml/modeling.qml" line="+15"/>
        <source>Моделирование</source>
        <translation>Modeling</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Корпус  (величины указаны в метрах)</source>
        <translation>Enclosure  (dimensions in meters)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Толщина</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>σ (С/м)</source>
        <translation>σ (S/m)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Апертура</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Радиус</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Расположение</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Расстояние между центрами апертур</source>
        <translation>Center-to-center spacing</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <source>Гор.</source>
        <translation>Hor.</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+21"/>
        <source>Верт.</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Количество апертур</source>
        <translation>Number of apertures</translation>
    </message>
</context>
<context>
    <name>results</name>
    <message>
        <location filename="../qml/results.qml" line="+10"/>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <location filename="../qml/settings.qml" line="+11"/>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Выберите шрифт</source>
        <translation>Choose a font</translation>
    </message>
</context>
</TS>
