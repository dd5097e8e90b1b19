# Throughput of DarovTask_Goal against its encoded size, serializing on the
# left and deserializing on the right, with memcpy of the same octets as the
# physical limit. Called by scripts/bench:
#   gnuplot -e "data='<plot data>'; output='<png>'" bench/throughput.gp
# The data has a header line and the columns: floats, octets, memcpy, then
# the series (GB/s), as quorvel_bench --quorvel_plot_data writes them.
set terminal pngcairo size 1400,720 font "sans,10"
set output output
set datafile missing "NaN"
set logscale x 10
set xrange [50:2e6]
set format x "10^{%L}"
set xlabel "octets per message (two 32-character texts and 0 to 262144 floats)" offset 0,0.5
set ylabel "GB/s (10^9 octets per second, CPU time)"
set yrange [0:*]
set grid
set key below maxrows 4 width 2 spacing 1.1
set style data linespoints

set multiplot layout 1,2 title "quorvel: DarovTask_Goal through the FastRTPS type supports (higher is better)" noenhanced
set title "serialize"
plot data using 2:3 title "memcpy" lw 2 lc rgb "black" dt 2, \
     for [c=4:7] data using 2:c title columnheader(c) noenhanced lw 2
set title "deserialize (warm: record already sized; fresh: record made and dropped)"
plot data using 2:3 title "memcpy" lw 2 lc rgb "black" dt 2, \
     for [c=8:14] data using 2:c title columnheader(c) noenhanced lw 2
unset multiplot
