# The figures of a benchmark's rounds, for the benchmark scripts:
#   awk -f tools/rounds.awk -f their-report.awk rounds-file

# The value at a fraction of a sorted list, between its neighbours (0 the
# lowest, 0.5 the median, 1 the highest).
function at(v, n, f,    x, i) {
    x = 1 + (n - 1) * f
    i = int(x)
    return i >= n ? v[n] : v[i] + (v[i + 1] - v[i]) * (x - i)
}

# Sorts v[1..n] in place.
function sorted(v, n,    i, j, t) {
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
}
