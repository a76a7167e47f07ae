# The XY Distance calculator's figures for a sheet ("X,Y" start, "X,Y" end,
# warp, accelerator answer, in that column order, the points quoted),
# computed in awk's double precision as a player's script would, and
# written as the same CSV columns orbitry writes: each figure's plain value
# and its text.
#   awk -f distance.awk sheet.csv
function ceiling(x,    i) { i = int(x); return i < x ? i + 1 : i }
function nearest(x) { return x < 0 ? -int(-x + 0.5) : int(x + 0.5) }
BEGIN {
    FS = "\""
    printf "theory_time,theory_time_text,actual_time,actual_time_text,distance,distance_text"
    for (w = 1; w <= 9; w++) printf ",time_at_warp_%d,time_at_warp_%d_text", w, w
    print ""
}
NR > 1 {
    # "sx,sy","ex,ey",warp,answer: fields 2 and 4 are the points, 5 the rest.
    split($2, a, ","); split($4, b, ","); split($5, rest, ",")
    warp = rest[2]; speed = rest[3] == "y" || rest[3] == "Y" ? 2 : 1
    dx = b[1] - a[1]; dy = b[2] - a[2]
    distance = sqrt(dx * dx + dy * dy)
    theory = distance == 0 ? 0 : distance / (warp * warp * speed)
    actual = ceiling(theory)
    line = sprintf("%.7g,%.7g,%d,%d,%d,%d", theory, theory, actual, actual, nearest(distance), nearest(distance))
    for (w = 1; w <= 9; w++) {
        t = ceiling(distance / (w * w * speed))
        line = line "," t "," t
    }
    print line
}
